// Scenes are named builders that create objects and set their configuration.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Engine;

// Configuration values of scenes, overridable from the command line. A key
// "Scene.field" applies to one scene, a plain "field" to every scene.
class SceneConfig {
 public:
  void set(const std::string& key, const std::string& value) { values_[key] = value; }
  std::optional<std::string> find(const std::string& scene, const std::string& field) const;

 private:
  std::map<std::string, std::string> values_;
};

class SceneContext {
 public:
  SceneContext(Engine& engine, const SceneConfig& config, std::string scene)
      : engine_(engine), config_(config), scene_(std::move(scene)) {}

  Engine& engine() const { return engine_; }
  const std::string& sceneName() const { return scene_; }
  // The configured value of `field`, or `fallback` when nothing overrides it.
  bool flag(const std::string& field, bool fallback) const;
  std::string text(const std::string& field, const std::string& fallback) const;
  double number(const std::string& field, double fallback) const;

 private:
  Engine& engine_;
  const SceneConfig& config_;
  std::string scene_;
};

using SceneBuilder = std::function<void(SceneContext&)>;

}  // namespace engine
