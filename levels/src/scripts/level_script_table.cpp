// The table of level scripts.
#include "levels/level_script_table.h"

namespace levels {

// Every level with a script, one line a level: LEVEL(key) stands for the
// scene "Level_<key>" and the function `addLevel_<key>` that adds its script,
// defined at the end of level_<key>.cpp (for levels 21 to 40, of
// level_guanqia21_40.cpp).
#define VELMORA_LEVEL_SCRIPTS(LEVEL) \
  LEVEL(zhaokouzhao)                 \
  LEVEL(shafaxiadekouzhao)           \
  LEVEL(xiangjiejiejiekouzhao)       \
  LEVEL(jishichuli)                  \
  LEVEL(kexueyufang)                 \
  LEVEL(guanqia06)                   \
  LEVEL(guanqia07)                   \
  LEVEL(guanqia08)                   \
  LEVEL(guanqia09)                   \
  LEVEL(guanqia10)                   \
  LEVEL(guanqia11)                   \
  LEVEL(guanqia12)                   \
  LEVEL(guanqia13)                   \
  LEVEL(guanqia14)                   \
  LEVEL(guanqia15)                   \
  LEVEL(guanqia16)                   \
  LEVEL(guanqia17)                   \
  LEVEL(guanqia18)                   \
  LEVEL(guanqia19)                   \
  LEVEL(guanqia20)                   \
  LEVEL(guanqia21)                   \
  LEVEL(guanqia22)                   \
  LEVEL(guanqia23)                   \
  LEVEL(guanqia24)                   \
  LEVEL(guanqia25)                   \
  LEVEL(guanqia26)                   \
  LEVEL(guanqia27)                   \
  LEVEL(guanqia28)                   \
  LEVEL(guanqia29)                   \
  LEVEL(guanqia30)                   \
  LEVEL(guanqia31)                   \
  LEVEL(guanqia32)                   \
  LEVEL(guanqia33)                   \
  LEVEL(guanqia34)                   \
  LEVEL(guanqia35)                   \
  LEVEL(guanqia36)                   \
  LEVEL(guanqia37)                   \
  LEVEL(guanqia38)                   \
  LEVEL(guanqia39)                   \
  LEVEL(guanqia40)

// Expands to one prototype per key, so the rows below can take each function's address without a
// header per level. A key whose function is defined nowhere still compiles here and fails at link
// time.
#define VELMORA_DECLARE_LEVEL(key) void addLevel_##key(engine::GameObject& object);
VELMORA_LEVEL_SCRIPTS(VELMORA_DECLARE_LEVEL)
#undef VELMORA_DECLARE_LEVEL

const std::vector<LevelScriptEntry>& levelScriptTable() {
// The key is used once as text and once as part of a name: zhaokouzhao gives {"Level_zhaokouzhao",
// &addLevel_zhaokouzhao}. The trailing comma separates the rows, since the list macro puts nothing
// between them.
#define VELMORA_LEVEL_ROW(key) {"Level_" #key, &addLevel_##key},
  // Built on the first call and kept until the program ends, so references to the table and
  // pointers to its rows stay valid between calls.
  static const std::vector<LevelScriptEntry> table = {VELMORA_LEVEL_SCRIPTS(VELMORA_LEVEL_ROW)};
#undef VELMORA_LEVEL_ROW
  return table;
}

// Yields a pointer into the static table, which the caller must not delete, or null when no row
// has exactly this name; case counts.
const LevelScriptEntry* findLevelScript(const std::string& sceneName) {
  // Bound by reference because the address of the entry is returned; a copy would be gone after
  // the loop.
  for (const auto& entry : levelScriptTable()) {
    if (entry.sceneName == sceneName) return &entry;
  }
  return nullptr;
}

}  // namespace levels
