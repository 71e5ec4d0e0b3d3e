#include "ui_package/achievements_record.h"

#include <nlohmann/json.hpp>

#include "engine/json.h"

namespace UIVelmora {

std::vector<Achievements> parseAchievements(std::string_view json) {
  std::vector<Achievements> records;
  for (const auto& entry : engine::parseObjectList(json)) {
    Achievements a{engine::textMember(entry, "Index"), engine::textMember(entry, "Type"),
                   engine::textMember(entry, "TipURL"), engine::textMember(entry, "Content")};
    auto isNew = entry.find("isNew");
    a.isNew = isNew != entry.end() && isNew->is_boolean() && isNew->get<bool>();
    records.push_back(std::move(a));
  }
  return records;
}

}  // namespace UIVelmora
