// The achievement record of the achievement table and its JSON list reader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace UIVelmora {

struct Achievements {
  std::string Index;  // level key + "_" + ending number
  std::string Type;   // "0" marks an ending reached by failing
  std::string TipURL;
  std::string Content;
  bool isNew = false;
};

// Parse a JSON list of records; missing members read empty. Text that is not
// a JSON list yields an empty list.
std::vector<Achievements> parseAchievements(std::string_view json);
// Makes `records`, read from `json` elsewhere, what parseAchievements(json) yields without parsing it.
void rememberAchievements(std::string_view json, std::vector<Achievements> records);

}  // namespace UIVelmora
