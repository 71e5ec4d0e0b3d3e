// The offscreen renderer as a loadable module (libvelmora_offscreen.so): ui and
// engine come from the program that loads it.
#include "desktop/offscreen.h"
#include "ui/screenshots.h"

namespace {

class OffscreenScreenshots final : public ui::Screenshots {
 public:
  bool renderToPng(const ui::Object& root, const std::string& path, int width, int height,
                   std::string& error) override {
    return renderer_.renderToPng(root, path, width, height, &error);
  }

 private:
  desktop::OffscreenRenderer renderer_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) ui::Screenshots* velmora_open_screenshots() {
  return new OffscreenScreenshots;
}
