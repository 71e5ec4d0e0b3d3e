/*
 * Loads the screenshots module from a path at run time and turns a loader failure into a null
 * result with a readable reason.
 */
#include "app/offscreen_module.h"

#include <dlfcn.h>

namespace app {

std::unique_ptr<ui::Screenshots> openScreenshots(const std::string& path, std::string& error) {
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = module != nullptr ? dlsym(module, ui::kOpenScreenshots) : nullptr;
  if (entry == nullptr) {
    const char* said = dlerror();
    std::string why = said != nullptr ? said : "no entry point";
    if (why.starts_with(path + ": ")) why.erase(0, path.size() + 2);  // the loader names the file too
    error = "cannot load " + path + ": " + why;
    if (module != nullptr) dlclose(module);
    return nullptr;
  }
  // The handle stays open on success, since the code behind the returned object lives in the
  // module.
  return std::unique_ptr<ui::Screenshots>(reinterpret_cast<ui::OpenScreenshots>(entry)());
}

}  // namespace app
