// The game window: SDL2, the root's fixed design size scaled to fit the window
// (letterboxed; the root is never resized), a steady frame rate, and the mouse
// fed to the root as touch 0 (ended over nothing when the window loses the
// focus or the mouse), its wheel as wheel steps; nothing drawn while
// minimized or hidden, and of a frame only what differs from the one shown
// (RetainedFrame). Closes on the window's close button or Alt-F4.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/sdl_handles.h"
#include "desktop/text_renderer.h"
#include "desktop/viewport.h"
#include "desktop/window_renderer.h"
#include "ui/root.h"

namespace desktop {

struct WindowOptions {
  std::string title = "Velmora";
  int width = kDesignWidth;  // initial window size
  int height = kDesignHeight;
  int framesPerSecond = 60;
  ui::Color background{0, 0, 0, 255};  // the bars around the design box
  // The program that names the display's OpenGL renderer (see WindowRenderer); empty: SDL picks.
  std::filesystem::path rendererProbe;
};

class Window {
 public:
  // Opens the window; null with `error` set to "no display available: <reason>"
  // when it would not be seen on a display (see display.h), or another reason.
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Frames until close() or the user closes the window: input into `root`,
  // then `frame` (the app ticks its engine there), then `root` drawn. After a
  // frame the window sleeps for the seconds `idle` returns (the time until
  // the game next has work; none: the next frame), and any event (input,
  // expose, resize) wakes it for a frame at once.
  void run(ui::Root& root, const std::function<void()>& frame, const std::function<double()>& idle = {});
  // One frame of run() without pacing; false once the window was asked to close.
  bool step(ui::Root& root, const std::function<void()>& frame);
  void close() { open_ = false; }
  // After a scene load: the pictures of the scene left go, and the memory
  // they and its objects held goes back to the system.
  void sceneLoaded();
  // The memory the pictures the window keeps for drawing hold.
  std::size_t keptPictureBytes() { return renderer_->canvas().keptBytes(); }
  bool isOpen() const { return open_; }

  // `picture` as the window's icon: drawn at kIconSize pixels square, fitted
  // to its size, transparent around it (drawIcon).
  void setIcon(const ui::Object& picture);
  static SurfacePtr drawIcon(const ui::Object& picture);
  static constexpr int kIconSize = 64;

  SDL_Window* sdlWindow() const { return window_.get(); }
  // SDL's name of the renderer the window draws with now.
  std::string rendererName() const { return renderer_->name(); }
  // Design coordinates -> window pixels for the current window size.
  const Letterbox& letterbox() const { return letterbox_; }
  TextRenderer& textRenderer() { return text_; }

 private:
  struct Private {};

 public:
  Window(Private, const WindowOptions& options);

 private:
  void handle(const SDL_Event& event, ui::Root& root);
  void updateLetterbox(ui::Root& root);
  void draw(ui::Root& root);
  // Sleeps until an event arrives or `seconds` have passed (at most a minute).
  void waitForEvent(double seconds);

  WindowOptions options_;
  SdlSubsystem video_;
  WindowPtr window_;
  TextRenderer text_;
  std::unique_ptr<WindowRenderer> renderer_;
  std::vector<DrawnQuad> quads_;  // of the frame being drawn
  Letterbox letterbox_;
  bool open_ = true;
  bool mouseDown_ = false;
};

}  // namespace desktop
