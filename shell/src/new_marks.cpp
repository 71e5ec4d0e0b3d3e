/*
 * Counts saved new marks by value: {"a": 1, "b": -1, "c": 0} gives one cleared and one failed, and
 * text that is no JSON object gives zeros.
 */
#include "shell/new_marks.h"

#include <nlohmann/json.hpp>

#include "engine/json.h"
#include "shell/prefs.h"

namespace shell {

NewMarkCounts countNewMarks() {
  NewMarkCounts counts;
  auto marks = engine::parseJson(Prefs::AchievementsIsNew.get());
  if (!marks || !marks->is_object()) return counts;
  for (const auto& [key, value] : marks->items()) {
    if (!value.is_number_integer()) continue;
    counts.cleared += value.get<int>() == 1 ? 1 : 0;
    counts.failed += value.get<int>() == -1 ? 1 : 0;
  }
  return counts;
}

}  // namespace shell
