/*
 * Turns JSON tables into level records and cuts level keys out of scene and achievement names.
 */
#include "shell/records.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/json.h"
#include "engine/last_parse.h"

namespace shell {

namespace {

std::vector<LevelScenes> readLevelScenes(std::string_view json) {
  std::vector<LevelScenes> records;
  for (const auto& e : engine::parseObjectList(json)) {
    records.push_back({engine::textMember(e, "Index"), engine::textMember(e, "SceneName"), engine::textMember(e, "Name")});
  }
  return records;
}

}  // namespace

std::vector<LevelScenes> parseLevelScenes(std::string_view json) {
  // One static LastParse serves all calls, whereas parseLevelTips reads its text anew.
  static engine::LastParse<std::vector<LevelScenes>> last(&readLevelScenes);
  return last(json);
}

std::vector<LevelTips> parseLevelTips(std::string_view json) {
  std::vector<LevelTips> records;
  for (const auto& e : engine::parseObjectList(json)) {
    records.push_back({engine::textMember(e, "level"), engine::textMember(e, "tip")});
  }
  return records;
}

// Takes the part between the first two underscores: "a_12_b" gives "12", and so does "a_12",
// because a failed second search takes the rest. Without an underscore the key is empty.
std::string levelKeyOfScene(std::string_view sceneName) {
  auto first = sceneName.find('_');
  if (first == std::string_view::npos) return {};
  auto rest = sceneName.substr(first + 1);
  return std::string(rest.substr(0, rest.find('_')));
}

// "12_3" gives "12"; a key without an underscore comes back whole.
std::string levelKeyOfAchievement(std::string_view achievementKey) {
  return std::string(achievementKey.substr(0, achievementKey.find('_')));
}

std::string lowerCase(std::string_view text) {
  std::string lowered(text);
  // std::tolower is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

}  // namespace shell
