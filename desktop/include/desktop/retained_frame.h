// The quads of the frame a window shows, so that the next frame is drawn
// only where its quads differ: an idle screen costs no drawing, and a small
// animation redraws its own corner of the window.
#pragma once

#include <SDL.h>

#include <vector>

#include "desktop/drawn_quad.h"

namespace desktop {

// The output pixels where two frames' quads differ: the bounds of every
// differing quad of either, in a few separate areas that do not overlap;
// none when the frames are alike.
std::vector<SDL_Rect> damage(const std::vector<DrawnQuad>& before, const std::vector<DrawnQuad>& after);

class RetainedFrame {
 public:
  // Draws `quads` when they differ from the frame shown last: only where they
  // differ when the renderer `keepsPixels` of the frame it showed (SDL's
  // software renderer does, OpenGL's does not), everywhere after forget().
  // False when nothing differs, and then nothing was drawn. Keeps `quads`
  // and gives back the frame shown before in it. The textures of the frame
  // shown last must live until the next call. Turned quads with pixels go
  // through `resampler` when one is given.
  bool draw(SDL_Renderer* renderer, std::vector<DrawnQuad>& quads, bool keepsPixels,
            TurnedResampler* resampler);
  // The next frame is drawn everywhere (the shown pixels are lost, or the
  // textures of the frame shown last are gone).
  void forget() { known_ = false; }
  // What the frame shown last drew.
  const std::vector<DrawnQuad>& shown() const { return shown_; }

 private:
  std::vector<DrawnQuad> shown_;
  bool known_ = false;
};

}  // namespace desktop
