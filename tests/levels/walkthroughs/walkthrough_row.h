// One ending walkthrough: a level entered from the main menu and played through
// driver commands to one ending.
#pragma once

#include <cctype>
#include <ostream>
#include <string>

struct Walkthrough {
  const char* name;
  int level;
  const char* steps;
  const char* key;
  const char* sceneLog;  // log lines the path writes, in order
};

inline void PrintTo(const Walkthrough& w, std::ostream* os) { *os << w.name; }

// The test name of a row, unique among all levels' rows: "level<N>_" and its
// name with every other character than letters and digits as "_".
inline std::string walkthroughName(const Walkthrough& w) {
  std::string name = w.name;
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return "level" + std::to_string(w.level) + "_" + name;
}
