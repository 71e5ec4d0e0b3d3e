/*
 * Turns a JSON list of achievement entries into records, in list order. Parsing and remembering
 * both go through one shared LastParse object, which is given readAchievements as its parser.
 */
#include "ui_package/achievements_record.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/json.h"
#include "engine/last_parse.h"

namespace UIVelmora {

namespace {

std::vector<Achievements> readAchievements(std::string_view json) {
  std::vector<Achievements> records;
  for (const auto& entry : engine::parseObjectList(json)) {
    Achievements a{engine::textMember(entry, "Index"), engine::textMember(entry, "Type"),
                   engine::textMember(entry, "TipURL"), engine::textMember(entry, "Content")};
    auto isNew = entry.find("isNew");
    // A missing key, 1 or "true" gives false; checking the type first keeps get<bool> from
    // throwing.
    a.isNew = isNew != entry.end() && isNew->is_boolean() && isNew->get<bool>();
    records.push_back(std::move(a));
  }
  return records;
}

engine::LastParse<std::vector<Achievements>>& lastParse() {
  static engine::LastParse<std::vector<Achievements>> last(&readAchievements);
  return last;
}

}  // namespace

std::vector<Achievements> parseAchievements(std::string_view json) { return lastParse()(json); }

// Doesn't compare the two arguments, so the caller must pass records that match json.
void rememberAchievements(std::string_view json, std::vector<Achievements> records) {
  lastParse().remember(json, std::move(records));
}

}  // namespace UIVelmora
