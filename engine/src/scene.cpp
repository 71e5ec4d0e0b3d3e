/*
 * Looks up scene settings kept as text and converts them to a flag, a string or a number, with the
 * caller's fallback for a field that is not set.
 */
#include "engine/scene.h"

#include <cstdlib>

namespace engine {

std::optional<std::string> SceneConfig::find(const std::string& scene, const std::string& field) const {
  // The scene's own entry wins: for scene "a" and field "b", "a.b" is tried before "b".
  if (auto it = values_.find(scene + "." + field); it != values_.end()) return it->second;
  if (auto it = values_.find(field); it != values_.end()) return it->second;
  return std::nullopt;
}

bool SceneContext::flag(const std::string& field, bool fallback) const {
  auto value = config_.find(scene_, field);
  if (!value) return fallback;
  // Any other text, such as "TRUE", gives false and not the fallback.
  return *value == "1" || *value == "true" || *value == "yes" || *value == "on";
}

std::string SceneContext::text(const std::string& field, const std::string& fallback) const {
  return config_.find(scene_, field).value_or(fallback);
}

double SceneContext::number(const std::string& field, double fallback) const {
  auto value = config_.find(scene_, field);
  if (!value) return fallback;
  char* end = nullptr;
  double parsed = std::strtod(value->c_str(), &end);
  // The whole text must be a number: "1.5" parses, while "1.5x" and "" give the fallback.
  return (end && *end == '\0' && end != value->c_str()) ? parsed : fallback;
}

}  // namespace engine
