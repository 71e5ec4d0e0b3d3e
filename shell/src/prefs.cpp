/*
 * Gives typed access to saved preferences through small handles that hold a key. Reads and writes
 * go straight to the current engine's store, so nothing here can go stale. A value of the wrong
 * type reads as a default and is reported once, while a missing one gives the default silently.
 */
#include "shell/prefs.h"

#include "engine/engine.h"
#include "engine/preferences.h"

namespace shell {

namespace {

engine::PreferencesStore& store() { return engine::Engine::current().preferences(); }

// The int of `key`; 0 when missing, and also when it holds a text, said once.
int storedInt(const char* key, const char* readAs) {
  engine::PreferencesStore& s = store();
  if (auto value = s.findInt(key)) return *value;
  if (s.findString(key)) {
    s.warnOnce("saved \"" + std::string(key) + "\" holds a text where a number belongs; read as " + readAs);
  }
  return 0;
}

}  // namespace

// Exactly 1 is true; a stored 2 or -1 reads as false.
BoolPref::operator bool() const { return storedInt(key_, "false") == 1; }

BoolPref& BoolPref::operator=(bool value) {
  store().setInt(key_, value ? 1 : 0);
  return *this;
}

IntPref::operator int() const { return storedInt(key_, "0"); }

IntPref& IntPref::operator=(int value) {
  store().setInt(key_, value);
  return *this;
}

TextPref::operator std::string() const {
  engine::PreferencesStore& s = store();
  if (auto value = s.findString(key_)) return *value;
  // Looked up only to tell a wrong type from a missing key.
  if (s.findInt(key_)) {
    s.warnOnce("saved \"" + std::string(key_) + "\" holds a number where a text belongs; read as empty");
  }
  return {};
}

TextPref& TextPref::operator=(const std::string& value) {
  store().setString(key_, value);
  return *this;
}

bool Prefs::hasKey(const std::string& key) { return store().hasKey(key); }

void Prefs::deleteAll() { store().deleteAll(); }

bool Prefs::empty() { return store().empty(); }

std::string Prefs::keepCopy(const std::string& tag) {
  const auto copy = store().keepCopy(tag);
  // An empty result means that no copy was made.
  return copy ? copy->string() : std::string();
}

void Prefs::reportDamage(const std::string& message) { store().warnOnce(message); }

// The scope lasts as long as this object, so writes that belong together must happen during its
// lifetime.
Prefs::Transaction::Transaction() : scope_(store()) {}

}  // namespace shell
