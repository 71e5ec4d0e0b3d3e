#include "desktop/offscreen.h"

#include <SDL_image.h>

#include "desktop/canvas.h"
#include "desktop/tree_renderer.h"
#include "desktop/viewport.h"
#include "ui/packages.h"
#include "ui/text_field.h"

namespace desktop {

OffscreenRenderer::OffscreenRenderer() : sdl_(0), text_(ui::defaultFont()) {
  imageStarted_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
}

OffscreenRenderer::~OffscreenRenderer() {
  if (imageStarted_) IMG_Quit();
}

SurfacePtr OffscreenRenderer::render(const ui::Object& root, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  {
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) return nullptr;
    text_.setDefaultFont(ui::defaultFont());
    Canvas canvas(renderer.get(), text_);
    canvas.clear(background_);
    const float designWidth = root.width() > 0 ? root.width() : static_cast<float>(kDesignWidth);
    const float designHeight = root.height() > 0 ? root.height() : static_cast<float>(kDesignHeight);
    TreeRenderer tree(canvas);
    tree.setImageRoot(ui::Packages::assetsRoot());
    tree.drawInViewport(root, fitLetterbox(width, height, designWidth, designHeight).transform(),
                        {0, 0, designWidth, designHeight});
    SDL_RenderPresent(renderer.get());
  }
  return surface;
}

bool OffscreenRenderer::renderToPng(const ui::Object& root, const std::filesystem::path& path, int width,
                                    int height, std::string* error) {
  SurfacePtr surface = render(root, width, height);
  if (!surface) {
    if (error != nullptr) *error = std::string("cannot draw the screenshot: ") + SDL_GetError();
    return false;
  }
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
    if (error != nullptr) *error = "cannot write " + path.string() + ": " + IMG_GetError();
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
