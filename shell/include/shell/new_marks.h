// Counting the new marks of the saved achievement dictionary.
#pragma once

namespace shell {

struct NewMarkCounts {
  int cleared = 0;  // marks of 1: new from a cleared ending
  int failed = 0;   // marks of -1: new from a failed ending
};

// Counts over the whole saved "AchievementsIsNew" object.
NewMarkCounts countNewMarks();

}  // namespace shell
