/*
 * Draws a ui tree into a memory surface with SDL's software renderer and hands it out as a copy or
 * a PNG file. draw() does the work for both and keeps its surface, renderer, canvas and tree
 * renderer for the next picture of the same size.
 */
#include "desktop/offscreen.h"

#include <SDL_image.h>

#include "desktop/canvas.h"
#include "desktop/tree_renderer.h"
#include "desktop/viewport.h"
#include "png_file.h"
#include "ui/packages.h"
#include "ui/text_field.h"

namespace desktop {

OffscreenRenderer::OffscreenRenderer() : sdl_(0), text_(ui::defaultFont()) {
  // IMG_Init returns the formats that are ready, so the PNG bit is tested rather than the whole
  // value.
  imageStarted_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
}

OffscreenRenderer::~OffscreenRenderer() {
  // Users go before what they use: the tree renderer draws on the canvas, the canvas on the
  // renderer, and the renderer into the picture.
  tree_.reset();
  canvas_.reset();
  renderer_.reset();
  picture_.reset();
  if (imageStarted_) IMG_Quit();
}

// The returned surface stays owned by this object and is overwritten by the next draw or freed on
// a change of size, so callers must not free it.
SDL_Surface* OffscreenRenderer::draw(const ui::Object& root, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  if (!picture_ || picture_->w != width || picture_->h != height) {
    tree_.reset();
    canvas_.reset();
    renderer_.reset();
    picture_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!picture_) return nullptr;
    renderer_.reset(SDL_CreateSoftwareRenderer(picture_.get()));
    if (!renderer_) {
      picture_.reset();
      return nullptr;
    }
    canvas_ = std::make_unique<Canvas>(renderer_.get(), text_, picture_.get());
    tree_ = std::make_unique<TreeRenderer>(*canvas_);
  }
  text_.setDefaultFont(ui::defaultFont());
  tree_->setImageRoot(ui::Packages::assetsRoot());
  // The canvas is reused, so a transform or clip left from the last picture would otherwise shift
  // or cut this one, and the clear as well.
  canvas_->resetTransform();
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  canvas_->clear(background_);
  const float designWidth = root.width() > 0 ? root.width() : static_cast<float>(kDesignWidth);
  const float designHeight = root.height() > 0 ? root.height() : static_cast<float>(kDesignHeight);
  tree_->drawInViewport(root, fitLetterbox(width, height, designWidth, designHeight).transform(),
                        {0, 0, designWidth, designHeight});
  SDL_RenderPresent(renderer_.get());
  canvas_->endFrame();
  return picture_.get();
}

SurfacePtr OffscreenRenderer::render(const ui::Object& root, int width, int height) {
  SDL_Surface* picture = draw(root, width, height);
  // The copy lets the caller keep the picture past the next draw.
  return SurfacePtr(picture != nullptr ? SDL_DuplicateSurface(picture) : nullptr);
}

bool OffscreenRenderer::renderToPng(const ui::Object& root, const std::filesystem::path& path, int width,
                                    int height, std::string* error) {
  SDL_Surface* picture = draw(root, width, height);
  if (picture == nullptr) {
    if (error != nullptr) *error = std::string("cannot draw the screenshot: ") + SDL_GetError();
    return false;
  }
  std::error_code ec;
  // A failure here is not reported by itself; it shows when the file cannot be opened.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::string problem;
  if (!savePngFile(picture, path, problem)) {
    if (error != nullptr) *error = problem;
    return false;
  }
  return true;
}

bool renderToPng(const ui::Object& root, const std::filesystem::path& path, int width, int height,
                 std::string* error) {
  OffscreenRenderer renderer;
  return renderer.renderToPng(root, path, width, height, error);
}

}  // namespace desktop
