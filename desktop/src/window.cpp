#include "desktop/window.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "desktop/display.h"
#include "desktop/offscreen.h"
#include "ui/text_field.h"

namespace desktop {

Window::Window(Private, const WindowOptions& options)
    : options_(options), video_(SDL_INIT_VIDEO | SDL_INIT_EVENTS), text_(ui::defaultFont()) {}

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
  if (error = missingDisplay(); !error.empty()) return nullptr;
  auto window = std::make_unique<Window>(Private{}, options);
  if (error = unreachableDisplay(window->video_.ok()); !error.empty()) return nullptr;
  if (std::string missing = missingFonts(window->text_.resolver()); !missing.empty()) {
    error = missing;
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The click that focuses the window is a tap too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  window->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN));
  if (!window->window_) {
    error = std::string("no display available: cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  window->renderer_ =
      WindowRenderer::open(window->window_.get(), window->text_, options.rendererProbe, error);
  if (!window->renderer_) return nullptr;
  IMG_Init(IMG_INIT_PNG);
  return window;
}

Window::~Window() {
  renderer_.reset();
  window_.reset();
  if (video_.ok()) IMG_Quit();
}

SurfacePtr Window::drawIcon(const ui::Object& picture) {
  OffscreenRenderer renderer;
  renderer.setBackground({0, 0, 0, 0});
  return renderer.render(picture, kIconSize, kIconSize);
}

void Window::setIcon(const ui::Object& picture) {
  if (SurfacePtr icon = drawIcon(picture)) SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::updateLetterbox(ui::Root& root) {
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_->sdl(), &outputWidth, &outputHeight);
  letterbox_ = fitLetterbox(outputWidth, outputHeight, root.width(), root.height());
  // Mouse positions arrive in window units, which differ from output pixels on high-density screens.
  int windowWidth = outputWidth;
  int windowHeight = outputHeight;
  SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
  const float toWindowX = outputWidth > 0 ? static_cast<float>(windowWidth) / outputWidth : 1;
  const float toWindowY = outputHeight > 0 ? static_cast<float>(windowHeight) / outputHeight : 1;
  root.setScreenScale(letterbox_.scale * toWindowX, letterbox_.scale * toWindowY,
                      letterbox_.offsetX * toWindowX, letterbox_.offsetY * toWindowY);
}

void Window::handle(const SDL_Event& event, ui::Root& root) {
  switch (event.type) {
    case SDL_QUIT:
      open_ = false;
      break;
    case SDL_KEYDOWN:
      // Alt-F4 closes even where no window manager binds it; Escape is no way out.
      if (event.key.keysym.sym == SDLK_F4 && (event.key.keysym.mod & KMOD_ALT) != 0) open_ = false;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) open_ = false;
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateLetterbox(root);
      // The window's pixels are new or lost: the next frame is drawn whole.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
          event.window.event == SDL_WINDOWEVENT_RESTORED)
        renderer_->retained().forget();
      // The button's release may never come here: the touch ends over nothing.
      if ((event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_LEAVE) &&
          mouseDown_) {
        mouseDown_ = false;
        root.touchCancel(0);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
        mouseDown_ = true;
        root.touchDown(0, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      // A finger only moves while it touches.
      if (mouseDown_)
        root.touchMove(0, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        root.touchUp(0, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      }
      break;
    case SDL_MOUSEWHEEL: {
      // SDL counts up (away from the user) as positive; the root counts towards the content's end.
      const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      root.mouseWheel(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY),
                      sign * event.wheel.preciseX, -sign * event.wheel.preciseY);
      break;
    }
    default:
      break;
  }
}

void Window::draw(ui::Root& root) {
  // Minimized or unmapped: nothing to see, so nothing is drawn.
  if ((SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) return;
  Canvas& canvas = renderer_->canvas();
  quads_.clear();
  canvas.deferDrawing(&quads_);
  canvas.resetTransform();
  canvas.clear(options_.background);
  renderer_->tree().drawInViewport(root, letterbox_.transform(), {0, 0, root.width(), root.height()});
  canvas.deferDrawing(nullptr);
  // Only what changed is drawn, and an unchanged frame is not shown again.
  if (renderer_->retained().draw(renderer_->sdl(), quads_, renderer_->keepsPixels(), &canvas.resampler()))
    SDL_RenderPresent(renderer_->sdl());
  canvas.endFrame();
}

void Window::sceneLoaded() {
  renderer_->retained().forget();  // its textures go now
  renderer_->canvas().forgetPictures();
  malloc_trim(0);
}

void Window::waitForEvent(double seconds) {
  // Whole milliseconds rounded up, so that the work is due when the window wakes.
  constexpr double kLongestWaitMs = 60'000;
  const double ms = std::min(std::ceil(seconds * 1000), kLongestWaitMs);
  SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
}

bool Window::step(ui::Root& root, const std::function<void()>& frame) {
  if (root.width() <= 0 || root.height() <= 0) root.setSize(kDesignWidth, kDesignHeight, true);
  renderer_->settle();
  updateLetterbox(root);
  SDL_Event event;
  while (open_ && SDL_PollEvent(&event) != 0) handle(event, root);
  if (!open_) return false;
  if (frame) frame();
  draw(root);
  return open_;
}

void Window::run(ui::Root& root, const std::function<void()>& frame, const std::function<double()>& idle) {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 frameTicks =
      frequency / static_cast<Uint64>(options_.framesPerSecond > 0 ? options_.framesPerSecond : 60);
  Uint64 next = SDL_GetPerformanceCounter();
  while (step(root, frame)) {
    next += frameTicks;
    const double idleSeconds = idle ? idle() : 0;
    if (idleSeconds * static_cast<double>(frequency) > static_cast<double>(frameTicks)) {
      waitForEvent(idleSeconds);
      next = SDL_GetPerformanceCounter();
      continue;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < next) {
      SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
    } else if (now - next > frameTicks * 4) {
      next = now;  // far behind (a pause or a slow frame): do not rush to catch up
    }
  }
}

}  // namespace desktop
