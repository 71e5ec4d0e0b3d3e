// A saved dictionary whose stored text is arbitrary bytes: reading it never
// crashes, always yields a dictionary (the text kept aside when unreadable),
// and an entry set afterwards reads back.
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "shell/saved_dictionary.h"

namespace {

constexpr const char* kKey = "LevelsState";

engine::OrderedJson firstRun() {
  engine::OrderedJson dictionary = engine::OrderedJson::object();
  dictionary["Level_zhaokouzhao"] = 1;
  return dictionary;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Logger::instance().setStderrEnabled(false);
    return true;
  }();
  (void)quiet;
  engine::Engine engine;  // an in-memory store
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine.preferences().setString(kKey, text);
  const shell::SavedDictionary dictionary(kKey, firstRun);
  if (!dictionary.read().is_object()) __builtin_trap();
  dictionary.get("Level_zhaokouzhao");
  dictionary.set("Level_guanqia06", 4);
  if (dictionary.get("Level_guanqia06") != 4) __builtin_trap();
  if (!engine::parseJson(engine.preferences().getString(kKey))) __builtin_trap();
  return 0;
}
