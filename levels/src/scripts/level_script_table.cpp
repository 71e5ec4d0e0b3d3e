// The table of level scripts: one line per script file of this folder.
#include "levels/level_script_table.h"

void addLevel_zhaokouzhao(engine::GameObject& object);
void addLevel_shafaxiadekouzhao(engine::GameObject& object);
void addLevel_xiangjiejiejiekouzhao(engine::GameObject& object);
void addLevel_jishichuli(engine::GameObject& object);
void addLevel_kexueyufang(engine::GameObject& object);
void addLevel_guanqia06(engine::GameObject& object);
void addLevel_guanqia07(engine::GameObject& object);
void addLevel_guanqia08(engine::GameObject& object);
void addLevel_guanqia09(engine::GameObject& object);
void addLevel_guanqia10(engine::GameObject& object);
void addLevel_guanqia11(engine::GameObject& object);
void addLevel_guanqia12(engine::GameObject& object);
void addLevel_guanqia13(engine::GameObject& object);
void addLevel_guanqia14(engine::GameObject& object);
void addLevel_guanqia15(engine::GameObject& object);
void addLevel_guanqia16(engine::GameObject& object);
void addLevel_guanqia17(engine::GameObject& object);
void addLevel_guanqia18(engine::GameObject& object);
void addLevel_guanqia19(engine::GameObject& object);
void addLevel_guanqia20(engine::GameObject& object);
// Levels 21 to 40 share one script (level_guanqia21_40.cpp).
void addLevel_guanqia21(engine::GameObject& object);
void addLevel_guanqia22(engine::GameObject& object);
void addLevel_guanqia23(engine::GameObject& object);
void addLevel_guanqia24(engine::GameObject& object);
void addLevel_guanqia25(engine::GameObject& object);
void addLevel_guanqia26(engine::GameObject& object);
void addLevel_guanqia27(engine::GameObject& object);
void addLevel_guanqia28(engine::GameObject& object);
void addLevel_guanqia29(engine::GameObject& object);
void addLevel_guanqia30(engine::GameObject& object);
void addLevel_guanqia31(engine::GameObject& object);
void addLevel_guanqia32(engine::GameObject& object);
void addLevel_guanqia33(engine::GameObject& object);
void addLevel_guanqia34(engine::GameObject& object);
void addLevel_guanqia35(engine::GameObject& object);
void addLevel_guanqia36(engine::GameObject& object);
void addLevel_guanqia37(engine::GameObject& object);
void addLevel_guanqia38(engine::GameObject& object);
void addLevel_guanqia39(engine::GameObject& object);
void addLevel_guanqia40(engine::GameObject& object);

const std::vector<LevelScriptEntry>& levelScriptTable() {
  static const std::vector<LevelScriptEntry> table = {
      {"Level_zhaokouzhao", &addLevel_zhaokouzhao},
      {"Level_shafaxiadekouzhao", &addLevel_shafaxiadekouzhao},
      {"Level_xiangjiejiejiekouzhao", &addLevel_xiangjiejiejiekouzhao},
      {"Level_jishichuli", &addLevel_jishichuli},
      {"Level_kexueyufang", &addLevel_kexueyufang},
      {"Level_guanqia06", &addLevel_guanqia06},
      {"Level_guanqia07", &addLevel_guanqia07},
      {"Level_guanqia08", &addLevel_guanqia08},
      {"Level_guanqia09", &addLevel_guanqia09},
      {"Level_guanqia10", &addLevel_guanqia10},
      {"Level_guanqia11", &addLevel_guanqia11},
      {"Level_guanqia12", &addLevel_guanqia12},
      {"Level_guanqia13", &addLevel_guanqia13},
      {"Level_guanqia14", &addLevel_guanqia14},
      {"Level_guanqia15", &addLevel_guanqia15},
      {"Level_guanqia16", &addLevel_guanqia16},
      {"Level_guanqia17", &addLevel_guanqia17},
      {"Level_guanqia18", &addLevel_guanqia18},
      {"Level_guanqia19", &addLevel_guanqia19},
      {"Level_guanqia20", &addLevel_guanqia20},
      {"Level_guanqia21", &addLevel_guanqia21},
      {"Level_guanqia22", &addLevel_guanqia22},
      {"Level_guanqia23", &addLevel_guanqia23},
      {"Level_guanqia24", &addLevel_guanqia24},
      {"Level_guanqia25", &addLevel_guanqia25},
      {"Level_guanqia26", &addLevel_guanqia26},
      {"Level_guanqia27", &addLevel_guanqia27},
      {"Level_guanqia28", &addLevel_guanqia28},
      {"Level_guanqia29", &addLevel_guanqia29},
      {"Level_guanqia30", &addLevel_guanqia30},
      {"Level_guanqia31", &addLevel_guanqia31},
      {"Level_guanqia32", &addLevel_guanqia32},
      {"Level_guanqia33", &addLevel_guanqia33},
      {"Level_guanqia34", &addLevel_guanqia34},
      {"Level_guanqia35", &addLevel_guanqia35},
      {"Level_guanqia36", &addLevel_guanqia36},
      {"Level_guanqia37", &addLevel_guanqia37},
      {"Level_guanqia38", &addLevel_guanqia38},
      {"Level_guanqia39", &addLevel_guanqia39},
      {"Level_guanqia40", &addLevel_guanqia40},
  };
  return table;
}

const LevelScriptEntry* findLevelScript(const std::string& sceneName) {
  for (const auto& entry : levelScriptTable()) {
    if (entry.sceneName == sceneName) return &entry;
  }
  return nullptr;
}
