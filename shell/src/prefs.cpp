#include "shell/prefs.h"

#include "engine/engine.h"
#include "engine/preferences.h"

namespace {
engine::PreferencesStore& store() { return engine::Engine::current().preferences(); }
}  // namespace

BoolPref::operator bool() const { return store().getInt(key_, 0) == 1; }

BoolPref& BoolPref::operator=(bool value) {
  store().setInt(key_, value ? 1 : 0);
  return *this;
}

IntPref::operator int() const { return store().getInt(key_, 0); }

IntPref& IntPref::operator=(int value) {
  store().setInt(key_, value);
  return *this;
}

TextPref::operator std::string() const { return store().getString(key_, ""); }

TextPref& TextPref::operator=(const std::string& value) {
  store().setString(key_, value);
  return *this;
}

bool Prefs::hasKey(const std::string& key) { return store().hasKey(key); }

void Prefs::deleteAll() { store().deleteAll(); }
