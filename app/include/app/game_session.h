// One run of the game: the engine with its services set up from the options,
// the game's scenes registered, ready to load the entry scene.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/options.h"
#include "engine/data_dir_lock.h"
#include "engine/engine.h"

namespace app {

class GameSession {
 public:
  // A virtual clock for the driver and tests, the system clock for the window.
  // Throws engine::FatalError when an asset is missing or broken, or when
  // another process runs the game on the same data folder.
  GameSession(const Options& options, bool virtualClock);
  // On `clock`; a virtual one (tests) gets a virtual wall clock from the options' start.
  GameSession(const Options& options, std::unique_ptr<engine::Clock> clock);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::Engine& engine() { return *engine_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  const Options& options() const { return options_; }

  // Loads the entry scene.
  void start();

 private:
  Options options_;
  std::filesystem::path dataDir_;
  std::optional<engine::DataDirLock> dataDirLock_;  // released after the engine closed its stores
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace app
