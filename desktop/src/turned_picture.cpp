/*
 * Draws a texture turned into a picture of its own that can be blended later without turning it
 * again. turnOf() reduces a quad to its two edges in whole steps, frameOf() lays those edges out
 * in the smallest box from 0, 0, and turnedTexture() renders the source into that box.
 */
#include "desktop/turned_picture.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

int steps(float pixels) { return static_cast<int>(std::lround(pixels * kTurnStepsPerPixel)); }
float pixels(int steps) { return static_cast<float>(steps) / kTurnStepsPerPixel; }

}  // namespace

// Only differences between corners are kept, so where the quad stands does not matter, and turns
// that round to the same steps come out equal.
Turn turnOf(SDL_FPoint topLeft, SDL_FPoint topRight, SDL_FPoint bottomLeft) {
  return {steps(topRight.x - topLeft.x), steps(topRight.y - topLeft.y), steps(bottomLeft.x - topLeft.x),
          steps(bottomLeft.y - topLeft.y)};
}

TurnedFrame frameOf(const Turn& turn) {
  const SDL_FPoint top{pixels(turn.topX), pixels(turn.topY)};
  const SDL_FPoint left{pixels(turn.leftX), pixels(turn.leftY)};
  // Clockwise from the top left when unturned; turnedTexture() pairs its texture coordinates with
  // this order.
  const SDL_FPoint corners[4] = {{0, 0}, top, {top.x + left.x, top.y + left.y}, left};
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const SDL_FPoint& p : corners) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  TurnedFrame frame;
  for (int i = 0; i < 4; ++i) frame.corners[i] = {corners[i].x - x0, corners[i].y - y0};
  // The box's top left seen from the quad's centre: an unturned 10 by 20 quad gives -5, -10.
  frame.origin = {x0 - (top.x + left.x) / 2, y0 - (top.y + left.y) / 2};
  // At least 1, as SDL cannot create a texture without width or height.
  frame.width = std::max(1, static_cast<int>(std::ceil(x1 - x0)));
  frame.height = std::max(1, static_cast<int>(std::ceil(y1 - y0)));
  return frame;
}

TexturePtr turnedTexture(SDL_Renderer* renderer, SDL_Texture* source, const Turn& turn) {
  const TurnedFrame frame = frameOf(turn);
  TexturePtr picture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       frame.width, frame.height));
  if (!picture) return picture;
  SDL_Texture* before = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, picture.get()) != 0) return nullptr;
  // The box's corners outside the turned quad must stay fully transparent.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  // The source's pixels as they are, alpha too: the picture is blended when it is drawn.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  // These settings stay on source afterwards, so whoever draws it next has to set its own.
  SDL_SetTextureAlphaMod(source, 255);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex corners[4] = {{frame.corners[0], white, {0, 0}},
                                 {frame.corners[1], white, {1, 0}},
                                 {frame.corners[2], white, {1, 1}},
                                 {frame.corners[3], white, {0, 1}}};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, source, corners, 4, kIndices, 6);
  SDL_SetRenderTarget(renderer, before);
  SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
  return picture;
}

}  // namespace desktop
