#include "app/offscreen_module.h"

#include <dlfcn.h>

namespace app {

const char* const kOffscreenModule = VELMORA_OFFSCREEN_MODULE;

std::unique_ptr<ui::Screenshots> openScreenshots(const std::string& path, std::string& error) {
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = module != nullptr ? dlsym(module, ui::kOpenScreenshots) : nullptr;
  if (entry == nullptr) {
    const char* why = dlerror();
    error = "cannot load " + path + ": " + (why != nullptr ? why : "no entry point");
    if (module != nullptr) dlclose(module);
    return nullptr;
  }
  return std::unique_ptr<ui::Screenshots>(reinterpret_cast<ui::OpenScreenshots>(entry)());
}

}  // namespace app
