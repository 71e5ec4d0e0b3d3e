// Prefs: every saved key of the game, one static property per key, over the
// engine's preferences store. Booleans are stored as 1/0 and read true only
// when exactly 1; missing integers read 0 and missing texts read empty. A key
// holding the other type reads the same way, with one warning.
#pragma once

#include <string>

#include "engine/preferences.h"

namespace shell {

class BoolPref {
 public:
  explicit constexpr BoolPref(const char* key) : key_(key) {}
  operator bool() const;
  BoolPref& operator=(bool value);
  const char* key() const { return key_; }

 private:
  const char* key_;
};

class IntPref {
 public:
  explicit constexpr IntPref(const char* key) : key_(key) {}
  operator int() const;
  IntPref& operator=(int value);
  const char* key() const { return key_; }

 private:
  const char* key_;
};

class TextPref {
 public:
  explicit constexpr TextPref(const char* key) : key_(key) {}
  operator std::string() const;
  std::string get() const { return *this; }
  TextPref& operator=(const std::string& value);
  const char* key() const { return key_; }

 private:
  const char* key_;
};

struct Prefs {
  static inline BoolPref InitState{"InitState"};
  static inline TextPref LevelsState{"LevelsState"};
  static inline TextPref AchievementsState{"AchievementsState"};
  static inline TextPref AchievementsIsNew{"AchievementsIsNew"};
  static inline TextPref LevelTipsState{"LevelTipsState"};
  static inline TextPref NoAchievementsRead{"NoAchievementsRead"};
  static inline BoolPref IsStory01Played{"IsStory01Played"};
  static inline BoolPref IsStory02Played{"IsStory02Played"};
  static inline BoolPref IsStory03Played{"IsStory03Played"};
  static inline BoolPref IsHelpPlayed{"IsHelpPlayed"};
  static inline BoolPref IsXunZhangGet{"IsXunZhangGet"};
  static inline IntPref TiLiNum{"TiLiNum"};
  static inline TextPref LifeTime{"LifeTime"};
  static inline TextPref QianDaoLastTime{"QianDaoLastTime"};
  static inline TextPref UserId{"UserId"};
  static inline BoolPref SoundEffectState{"SoundEffectState"};

  static bool hasKey(const std::string& key);
  static void deleteAll();
  // Whether the store holds no key at all.
  static bool empty();
  // Keeps what the store holds now beside its file as "<file>.<tag>-<stamp>";
  // the copy's path, or empty when the store keeps no file or the copy failed.
  static std::string keepCopy(const std::string& tag);
  // Logs a warning about a damaged saved value, once per run.
  static void reportDamage(const std::string& message);

  // The writes made while it lives reach the store in one commit.
  class Transaction {
   public:
    Transaction();

   private:
    engine::PreferencesTransaction scope_;
  };
};

}  // namespace shell
