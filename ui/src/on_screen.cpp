/*
 * Works out from boxes, transforms and opacity whether an object can be seen on screen, without
 * drawing anything. isSeen joins two tests: isDisplayed walks up the containers and compares the
 * object's view with the front-most child that covers the whole root, and mayShow holds the drawn
 * area against the clipping containers and the opaque rects of the views above. A cover counts
 * only when a single opaque, upright rect proves it, so cases the tests cannot settle come out as
 * visible. An area is in the coordinates of the object's container unless it is named as a root
 * one, and each step down or up maps it.
 */
#include "ui/on_screen.h"

#include <algorithm>
#include <vector>

#include "ui/component.h"
#include "ui/graph.h"
#include "ui/loader.h"
#include "ui/root.h"

namespace ui {

namespace {

constexpr std::uint8_t kOpaque = 255;
// How deep under a view its opaque parts are looked for: dialogs keep their panels near the top.
constexpr int kOpaqueSearchDepth = 3;

Area boxOf(const Object& object) { return {0, 0, object.width(), object.height()}; }

// Shared edges count as inside, so a view of exactly the root's size can cover it.
bool contains(const Area& outer, const Area& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

// The bounds of `area` mapped through `m`.
Area mapped(const Affine& m, const Area& area) {
  // All four corners are mapped because under a rotation any of them can become the extreme one.
  const Point corners[4] = {m.apply({area.left, area.top}), m.apply({area.right, area.top}),
                            m.apply({area.right, area.bottom}), m.apply({area.left, area.bottom})};
  // Starts at a real corner, since starting at zero would stretch areas that lie away from the
  // origin.
  Area out{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Point& p : corners) {
    out.left = std::min(out.left, p.x);
    out.right = std::max(out.right, p.x);
    out.top = std::min(out.top, p.y);
    out.bottom = std::max(out.bottom, p.y);
  }
  return out;
}

// The box a look's primitive fills in its owner's coordinates (looks scale from their design box).
Area primitiveArea(const Object& owner, const LookData& look, const Primitive& p) {
  // A look without a design size is taken unscaled, which also avoids a division by zero. With a
  // design width of 100 and an owner 200 wide, sx is 2, and a primitive with x 10 and w 30 spans
  // 20 to 80.
  const float sx = look.width > 0 ? owner.width() / look.width : 1;
  const float sy = look.height > 0 ? owner.height() / look.height : 1;
  Area area{p.x * sx, p.y * sy, (p.x + p.w) * sx, (p.y + p.h) * sy};
  // Points may lie outside the primitive's box, so each one joins as a rect of no size.
  for (const Point& corner : p.points) {
    area = area.joined({corner.x * sx, corner.y * sy, corner.x * sx, corner.y * sy});
  }
  return area;
}

// One primitive has to hold all of `need`: two opaque halves side by side are not added up.
bool paintsOpaquely(const Object& owner, const LookData& look, const Area& need) {
  if (owner.drawKind() == DrawKind::Image && owner.color().a != kOpaque) return false;
  return std::any_of(look.primitives.begin(), look.primitives.end(), [&](const Primitive& p) {
    return p.shape == PrimitiveShape::Rect && p.fill && p.fill->a == kOpaque && p.alpha >= 1 &&
           p.rotation == 0 && p.radius <= 0 && contains(primitiveArea(owner, look, p), need);
  });
}

// Whether `object` paints all of `need` (in its container's coordinates) opaquely. Only an
// object whose own box holds `need` counts, so the search stays among full-size views.
bool paintsAll(const Object& object, const Area& need) {
  // Too small to cover it whatever its transform: most objects go here, at the cost of two products.
  if (object.width() * object.scaleX() < need.right - need.left ||
      object.height() * object.scaleY() < need.bottom - need.top)
    return false;
  if (object.isDisposed() || !object.isShown() || object.alpha() < 1) return false;
  const Affine m = object.localTransform();
  // Without rotation, skew or mirroring the box stays an upright rect, so comparing edges is
  // exact. Positive scales also guarantee that the inverse below exists.
  if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
  // From here on the work is in the object's own coordinates, which are what its children take as
  // their container's. If m scales by 2 and moves by 10, a need from 10 to 210 becomes 0 to 100.
  const Area local = mapped(m.inverse(), need);
  if (!contains(boxOf(object), local)) return false;
  if (const LookData* look = object.look(); look && paintsOpaquely(object, *look, local)) return true;
  switch (object.drawKind()) {
    case DrawKind::Graph: {
      const GraphData& shape = static_cast<const Graph&>(object).shape();
      return shape.shape == GraphShape::Rect && shape.radius <= 0 && shape.fill.a == kOpaque;
    }
    case DrawKind::Component: {
      const auto& children = static_cast<const Component&>(object).displayOrder();
      return std::any_of(children.begin(), children.end(),
                         [&](const auto& child) { return paintsAll(*child, local); });
    }
    // Other kinds can cover only through their look, which was tried above.
    default:
      return false;
  }
}

bool isUpright(const Affine& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }

// The part of a rect with rounded corners that is sure to be filled: the corners' curves keep
// within 0.3 of the radius of the box's edges along the diagonal, the soft edge one unit more.
Area filledPart(Area box, float radius) {
  // A quarter circle's middle lies about 0.293 of the radius in from both edges, hence 0.3. A
  // radius of 10 gives an inset of 4, so a box of 100 by 50 keeps 4 to 96 and 4 to 46.
  const float inset = radius > 0 ? 0.3f * radius + 1 : 0;
  return box.grown(-inset, -inset);
}

// Adds the opaque rects that `object` and its children down to `depth` paint, in root coordinates.
void collectOpaqueAreas(const Object& object, const Affine& containerToRoot, int depth,
                        std::vector<Area>& out) {
  if (object.isDisposed() || !object.isShown() || object.alpha() < 1) return;
  const Affine toRoot = containerToRoot * object.localTransform();
  // Returning here drops the children too, even one that turns itself upright again; that only
  // loses a possible cover.
  if (!isUpright(toRoot)) return;
  if (const LookData* look = object.look()) {
    if (object.drawKind() != DrawKind::Image || object.color().a == kOpaque) {
      for (const Primitive& p : look->primitives) {
        if (p.shape == PrimitiveShape::Rect && p.fill && p.fill->a == kOpaque && p.alpha >= 1 &&
            p.rotation == 0)
          out.push_back(mapped(toRoot, filledPart(primitiveArea(object, *look, p), p.radius)));
      }
    }
  }
  if (object.drawKind() == DrawKind::Graph) {
    const GraphData& shape = static_cast<const Graph&>(object).shape();
    if (shape.shape == GraphShape::Rect && shape.fill.a == kOpaque)
      out.push_back(mapped(toRoot, filledPart(boxOf(object), shape.radius)));
  }
  // At depth 0 the object's own rects have been added already and only its children are left out.
  if (object.drawKind() == DrawKind::Component && depth > 0) {
    for (const auto& child : static_cast<const Component&>(object).children())
      collectOpaqueAreas(*child, toRoot, depth - 1, out);
  }
}

// Whether a child of the root above `view` paints opaquely over all of `onRoot`.
bool hiddenByViewsAbove(const Object& view, const Area& onRoot) {
  const auto& views = Root::instance().displayOrder();
  // Display order runs from back to front, so the views after this one are drawn over it. A view
  // that is not in the root's list, as in a detached tree, does not count as hidden.
  auto above = std::find_if(views.begin(), views.end(), [&view](const auto& v) { return v.get() == &view; });
  if (above == views.end()) return false;
  std::vector<Area> opaque;
  for (++above; above != views.end(); ++above) {
    opaque = opaqueAreas(**above);
    if (std::any_of(opaque.begin(), opaque.end(), [&onRoot](const Area& a) { return contains(a, onRoot); }))
      return true;
  }
  return false;
}

}  // namespace

// Areas that only touch do not meet: 0 to 10 and 10 to 20 share an edge but no surface.
bool Area::meets(const Area& other) const {
  return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

Area Area::joined(const Area& other) const {
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

Area Area::moved(float dx, float dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }

// Negative amounts shrink the area, which is how filledPart uses it.
Area Area::grown(float dx, float dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }

const Object* opaqueCover(const Component& top) {
  const auto& children = top.displayOrder();
  const Area all = boxOf(top);
  // Searches from the front, so the result is the front-most cover and the children before it in
  // display order lie behind it.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (paintsAll(**child, all)) return child->get();
  }
  return nullptr;
}

bool isDisplayed(const Object& object) {
  const Root& root = Root::instance();
  const Object* view = nullptr;
  // Reaching null before the root means that the object is not attached. Otherwise `view` ends as
  // the root's child that holds the object; for the root itself the loop does not run and `view`
  // stays null.
  for (const Object* o = &object; o != &root; o = o->container()) {
    if (o == nullptr || o->isDisposed() || !o->isShown()) return false;
    view = o;
  }
  const Object* cover = opaqueCover(root);
  // An object inside the covering view counts as displayed; its place among that view's own parts
  // is not examined here.
  if (cover == nullptr || view == nullptr || view == cover) return true;
  const auto& views = root.displayOrder();
  const auto at = [&views](const Object* o) {
    return std::find_if(views.begin(), views.end(), [o](const auto& v) { return v.get() == o; });
  };
  return at(view) > at(cover);
}

// The result is in the container's coordinates, as mayShow expects. Children that stick out widen
// it unless the component clips them, and hidden or disposed children are skipped.
Area drawnArea(const Object& object) {
  Area own = boxOf(object);
  if (const LookData* look = object.look()) {
    for (const Primitive& p : look->primitives) own = own.joined(primitiveArea(object, *look, p));
  }
  if (object.drawKind() == DrawKind::Component) {
    const auto& component = static_cast<const Component&>(object);
    if (!component.clipsChildren()) {
      for (const auto& child : component.children()) {
        if (!child->isDisposed() && child->isShown()) own = own.joined(drawnArea(*child));
      }
    }
  } else if (object.drawKind() == DrawKind::Loader) {
    if (const auto& content = static_cast<const Loader&>(object).content())
      own = own.joined(drawnArea(*content));
  }
  return mapped(object.localTransform(), own);
}

// Starting from the identity gives areas in the coordinates of the view's container, which are
// root coordinates for a child of the root.
std::vector<Area> opaqueAreas(const Object& view) {
  std::vector<Area> opaque;
  collectOpaqueAreas(view, Affine{}, kOpaqueSearchDepth, opaque);
  return opaque;
}

bool mayShow(const Object& object, const Area& area) {
  const Object* container = object.container();
  if (container == nullptr) return false;
  const Area onRoot = mapped(container->rootTransform(), area);
  const Object* view = &object;
  for (const Object* o = container; o != nullptr; o = o->container()) {
    const bool clips =
        o->drawKind() == DrawKind::Component && static_cast<const Component*>(o)->clipsChildren();
    // The root's box limits the area whether or not the root clips. Each container is tested on
    // its own, so an area that meets two clips in different places still passes.
    if ((clips || o == &Root::instance()) && !onRoot.meets(mapped(o->rootTransform(), boxOf(*o))))
      return false;
    // Leaves `view` at the outermost object below the top, the one that hiddenByViewsAbove looks
    // up.
    if (o->container() != nullptr) view = o;
  }
  return !hiddenByViewsAbove(*view, onRoot);
}

bool isSeen(const Object& object) { return isDisplayed(object) && mayShow(object, drawnArea(object)); }

}  // namespace ui
