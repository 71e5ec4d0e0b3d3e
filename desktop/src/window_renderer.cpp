/*
 * Draws a window through an SDL renderer that may be replaced while the window is open. Without a
 * probe path, or with a render driver set in the environment, an accelerated renderer is tried
 * first and software second. Otherwise drawing starts in software while a probe runs, and settle()
 * switches to acceleration once the probe names a renderer that is not a software rasteriser.
 */
#include "desktop/window_renderer.h"

#include "desktop/gl_renderer_name.h"
#include "ui/packages.h"

namespace desktop {
namespace {

constexpr Uint32 kAccelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;

bool playerChoseRenderDriver() {
  const char* driver = SDL_getenv("SDL_RENDER_DRIVER");
  // A variable that is set but empty counts as no choice.
  return driver != nullptr && *driver != '\0';
}

}  // namespace

WindowRenderer::WindowRenderer(Private, SDL_Window* window, TextRenderer& text)
    : window_(window), text_(text) {}

std::unique_ptr<WindowRenderer> WindowRenderer::open(SDL_Window* window, TextRenderer& text,
                                                     const std::filesystem::path& probe, std::string& error) {
  auto renderer = std::make_unique<WindowRenderer>(Private{}, window, text);
  bool made = false;
  if (probe.empty() || playerChoseRenderDriver()) {
    made = renderer->use(kAccelerated) || renderer->use(SDL_RENDERER_SOFTWARE);
  } else {
    // The software renderer writes into the window itself: a window surface kept through OpenGL would
    // load the OpenGL driver that the probe keeps out of the game.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    made = renderer->use(SDL_RENDERER_SOFTWARE);
    if (made) renderer->probe_ = std::make_unique<RendererProbe>(probe);
  }
  if (!made) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  return renderer;
}

bool WindowRenderer::use(Uint32 flags) {
  // The canvas's textures belong to the renderer: they go first.
  tree_.reset();
  canvas_.reset();
  // SDL allows one renderer per window, so the old one must go before the next is created.
  renderer_.reset();
  renderer_.reset(SDL_CreateRenderer(window_, -1, flags));
  retained_.forget();
  if (!renderer_) return false;
  keepsPixels_ = name() == "software";
  canvas_ = std::make_unique<Canvas>(renderer_.get(), text_);
  tree_ = std::make_unique<TreeRenderer>(*canvas_);
  tree_->setImageRoot(ui::Packages::assetsRoot());
  return true;
}

std::string WindowRenderer::name() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_.get(), &info) == 0 && info.name != nullptr ? info.name : "";
}

void WindowRenderer::settle() {
  if (!probe_) return;
  const std::optional<std::string> openGl = probe_->answer();
  // No answer yet: the probe stays for a later call.
  if (!openGl) return;
  probe_.reset();
  // An empty answer keeps the software renderer.
  if (openGl->empty() || isSoftwareRasteriser(*openGl)) return;
  // The failed attempt has already destroyed the software renderer, so it is created again.
  if (!use(kAccelerated)) use(SDL_RENDERER_SOFTWARE);
}

}  // namespace desktop
