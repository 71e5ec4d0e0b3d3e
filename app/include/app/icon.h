// The game's icon: an item of the UI package, which the window draws as its
// icon at run time and velmora-icon into the installed icon file at build time.
#pragma once

namespace app {

inline constexpr const char* kIconPackage = "UIVelmora";
inline constexpr const char* kIconItem = "kouzhao";  // the mask

}  // namespace app
