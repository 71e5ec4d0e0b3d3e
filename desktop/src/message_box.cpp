#include "desktop/message_box.h"

namespace desktop {

bool showWarningBox(SDL_Window* parent, const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), parent) == 0;
}

}  // namespace desktop
