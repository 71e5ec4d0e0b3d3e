// What of the UI tree the player can see on the root: the frame clock wakes
// for no animation nobody sees, and a renderer skips the views that a
// full-screen view hides.
#pragma once

#include <vector>

namespace ui {

class Component;
class Object;

// An upright box: left <= right, top <= bottom.
struct Area {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  // Whether the two overlap by more than an edge.
  bool meets(const Area& other) const;
  Area joined(const Area& other) const;
  Area moved(float dx, float dy) const;
  // Larger by `dx` on the left and right and `dy` above and below.
  Area grown(float dx, float dy) const;
};

// The topmost child of `top` (in display order) that paints all of `top`'s
// box with opaque pixels: shown at full alpha, upright, with an opaque plain
// rect (a graph or a rect of a look) over the whole box. Null when none. The
// children below it cannot be seen.
const Object* opaqueCover(const Component& top);

// The upright areas, in the coordinates of `view`'s container, that `view`
// paints with opaque pixels: plain opaque rects (graphs and rects of looks,
// less their rounded corners) of it and its children near its top, at full
// alpha and upright.
std::vector<Area> opaqueAreas(const Object& view);

// Whether `object` is drawn at all: it and every container up to the root are
// shown and not disposed, and the root's child holding it is not below the
// root's opaque cover. Alpha is not looked at: a tween may be fading it in.
bool isDisplayed(const Object& object);

// Where `object` and its shown subtree draw, in its container's coordinates.
Area drawnArea(const Object& object);

// Whether `area`, in the coordinates of `object`'s container, can show: it
// meets the root's box and the box of every container above that clips its
// children, and no child of the root above the one holding `object` paints
// opaquely over all of it (plain opaque rects, looked for near the top of
// each such view).
bool mayShow(const Object& object, const Area& area);

// isDisplayed(object) and mayShow(object, drawnArea(object)).
bool isSeen(const Object& object);

}  // namespace ui
