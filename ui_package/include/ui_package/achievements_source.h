// The seam through which the achievements screen reads the text of the achievement
// table (a JSON list of Achievements records) when it is constructed.
#pragma once

#include <functional>
#include <string>

namespace UIVelmora {

// Set by the shell; when empty, the screen starts with an empty table.
inline std::function<std::string()> achievementsTableSource;

}  // namespace UIVelmora
