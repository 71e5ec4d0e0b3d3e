// velmora-icon ASSETS_DIR FILE SIZE: the game's icon, drawn from its package
// item as the window draws it, written to FILE as a SIZE x SIZE PNG with a
// transparent ground (for the installed desktop entry).
#include <charconv>
#include <cstdio>
#include <string>

#include "app/icon.h"
#include "desktop/offscreen.h"
#include "engine/fatal_error.h"
#include "ui/packages.h"

int main(int argc, char** argv) {
  int size = 0;
  const std::string sizeText = argc == 4 ? argv[3] : "";
  const auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
  if (argc != 4 || ec != std::errc() || end != sizeText.data() + sizeText.size() || size <= 0) {
    std::fputs("usage: velmora-icon ASSETS_DIR FILE SIZE\n", stderr);
    return 2;
  }
  try {
    ui::Packages::setAssetsRoot(argv[1]);
    ui::Packages::requirePackage(app::kIconPackage);
  } catch (const engine::FatalError& fatal) {
    std::fprintf(stderr, "velmora-icon: %s\n", fatal.what());
    return 1;
  }
  const auto icon = ui::Packages::createObject(app::kIconPackage, app::kIconItem);
  if (!icon) {
    std::fprintf(stderr, "velmora-icon: no item %s in %s\n", app::kIconItem, app::kIconPackage);
    return 1;
  }
  desktop::OffscreenRenderer renderer;
  renderer.setBackground({0, 0, 0, 0});
  std::string error;
  const bool written = renderer.renderToPng(*icon, argv[2], size, size, &error);
  icon->dispose();
  if (!written) {
    std::fprintf(stderr, "velmora-icon: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
