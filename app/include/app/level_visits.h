// Follows random play from the outside: the level visits with their endings,
// clears and full backpacks, and the invariants that hold after every event:
// a backpack of at most four, stamina from 0 to 100, at most one ending per
// visit, and nothing of a level left on the root once it is left.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "ui/ui.h"

namespace levels {
class LevelController;
}

namespace app {

class LevelVisits {
 public:
  struct Tally {
    std::uint64_t visits = 0, endings = 0, clears = 0, fullBackpacks = 0;
    std::set<std::string> levels;  // scene names visited
  };

  explicit LevelVisits(engine::Engine& engine);
  ~LevelVisits();
  LevelVisits(const LevelVisits&) = delete;
  LevelVisits& operator=(const LevelVisits&) = delete;

  // The controller of the level shown, or null outside levels.
  levels::LevelController* controller() const { return controller_; }
  // Looks at the game after an event: the first invariant found broken, or empty.
  std::string check();
  const Tally& tally() const { return tally_; }

 private:
  using WeakSet = std::set<std::weak_ptr<ui::Object>, std::owner_less<>>;

  void onSceneLoaded(const std::string& scene);
  // What the visit that ended left on the root, or empty; controller_ is already the next scene's.
  std::string leftovers() const;
  void followRootChildren();
  std::string checkBackpack();
  std::string checkEndings();

  engine::Engine& engine_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // the scene listener runs only while it lives
  Tally tally_;
  std::string problem_;                    // found while a scene loaded, reported by the next check
  levels::LevelController* controller_ = nullptr;  // valid while its scene is the active one
  // Root children met during the visit, and those the level put there before its way out ran.
  WeakSet met_;
  std::vector<std::weak_ptr<ui::Object>> levelObjects_;
  WeakSet endingDialogs_;
  int backpack_ = 0;
};

}  // namespace app
