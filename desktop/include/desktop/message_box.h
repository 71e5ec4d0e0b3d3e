// Messages the player must not miss, in a box of their own: shown and waited
// for, or shown by a process of its own while the game plays on.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace desktop {

enum class BoxKind { Error, Warning };

// "error" or "warning", and back; false when `name` is neither.
const char* boxKindName(BoxKind kind);
bool parseBoxKind(const std::string& name, BoxKind& kind);

// Shows a box with no parent window and waits until the player closes it,
// when boxes can be shown (display.h). False when none was shown.
bool showMessageBox(BoxKind kind, const std::string& title, const std::string& text);

// One box at a time shown by `program KIND TITLE TEXT` (velmora-box), so that
// the caller's frames go on while it is open. The box closes with the object.
class BoxProcess {
 public:
  explicit BoxProcess(std::filesystem::path program) : program_(std::move(program)) {}
  ~BoxProcess();
  BoxProcess(const BoxProcess&) = delete;
  BoxProcess& operator=(const BoxProcess&) = delete;

  // Returns at once; false when the program could not be started. A box
  // still open is closed first.
  bool show(BoxKind kind, const std::string& title, const std::string& text);
  // Closes the box when it is still open.
  void close();
  // The box's process while it runs, else -1.
  pid_t pid() const { return pid_; }

 private:
  std::filesystem::path program_;
  pid_t pid_ = -1;
};

}  // namespace desktop
