// The game's three text tables, read from the resources and checked as
// strictly as the settings: when one is not a list of whole records, a
// FatalError names the file and the entry.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "shell/records.h"

namespace shell {

// The levels of the main menu's two chapters: 1 to kLevelCount.
constexpr int kLevelCount = 40;

// Whether the game has a scene of the given name.
using SceneTest = std::function<bool(const std::string&)>;

// The level table "LevelScenes": each entry an `Index` (the level number in
// decimal digits, no leading 0), a `SceneName` with a level key after its
// first "_", and a `Name`; every level from 1 to kLevelCount listed once, each
// in a scene of its own that `isScene` knows. `records`, when given, receives
// its records, read in the same pass as the check.
std::string loadLevelScenesTable(const engine::Resources& resources, const SceneTest& isScene,
                                 std::vector<LevelScenes>* records = nullptr);
// The achievement table "Achievements": each entry an `Index` that is not
// empty and no other entry holds, the texts `Type`, `TipURL` and `Content`,
// and `isNew` true or false. `records`, when given, receives its records.
std::string loadAchievementsTable(const engine::Resources& resources,
                                  std::vector<Achievements>* records = nullptr);
// A string table such as "textChinese": each entry a `level` key that is not
// empty and a `tip` text.
std::string loadStringTable(const engine::Resources& resources, const std::string& name);

}  // namespace shell
