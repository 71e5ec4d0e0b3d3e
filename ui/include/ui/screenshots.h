// Pictures of a UI tree saved as PNG files. The drawing lives in the desktop
// host's offscreen module, which programs without a window load at run time.
#pragma once

#include <string>

namespace ui {

class Object;

class Screenshots {
 public:
  virtual ~Screenshots() = default;
  // `root`'s tree drawn into a width x height PNG at `path`; false with
  // `error` set on failure.
  virtual bool renderToPng(const Object& root, const std::string& path, int width, int height,
                           std::string& error) = 0;
};

// The module's one entry point: a new Screenshots owned by the caller, who
// keeps the module loaded while it lives.
using OpenScreenshots = Screenshots* (*)();
inline constexpr const char* kOpenScreenshots = "velmora_open_screenshots";

}  // namespace ui
