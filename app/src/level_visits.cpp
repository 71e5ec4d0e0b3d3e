/*
 * Follows the game from one level visit to the next and puts the first broken rule into words, an
 * empty string meaning that none was found. Each loaded scene ends the books of the visit before
 * it and opens new ones if it holds a level controller. Between scenes, check() compares the
 * root's children and the backpack with what the call before it stored. A leftover found while a
 * scene loads waits in problem_ until check() is asked, and every later check() repeats it.
 */
#include "app/level_visits.h"

#include "UIVelmora/UI_UILevel.h"
#include "engine/preferences.h"
#include "levels/level_controller.h"

namespace app {

namespace {

constexpr int kMaxStamina = 100;

levels::LevelController* findController(engine::Engine& engine) {
  for (engine::GameObject* object : engine.objects()) {
    if (auto* controller = object->getComponent<levels::LevelController>()) return controller;
  }
  return nullptr;
}

bool isEndingDialog(const ui::Object& object) {
  return object.itemName() == "UIWin" || object.itemName() == "UILose";
}

// Dialogs and views that only a level puts on the root.
bool isLevelThing(const ui::Object& object) {
  const std::string& item = object.itemName();
  return isEndingDialog(object) || item == "UIPause" || item == "UIQuestion" || item.starts_with("level") ||
         object.name() == "DragAndDropManager";
}

std::string describe(const ui::Object& object) {
  return "\"" + object.name() + "\" (item " + (object.itemName().empty() ? "-" : object.itemName()) + ")";
}

}  // namespace

LevelVisits::LevelVisits(engine::Engine& engine) : engine_(engine) {
  // The listener stays with the engine after this object is gone. The weak pointer expires along
  // with alive_, so a scene loaded later does not reach through a dangling this.
  engine_.addSceneLoadedListener([this, alive = std::weak_ptr<int>(alive_)](const std::string& scene) {
    if (!alive.expired()) onSceneLoaded(scene);
  });
}

LevelVisits::~LevelVisits() = default;

void LevelVisits::onSceneLoaded(const std::string& scene) {
  // The controller of the visit that ended is gone with its scene.
  const bool visitEnded = controller_ != nullptr;
  controller_ = findController(engine_);
  // Must run before the sets below are cleared, as it reads the objects of the visit that ended.
  // By now controller_ already belongs to the new scene. An earlier problem is kept.
  if (visitEnded && problem_.empty()) problem_ = leftovers();
  met_.clear();
  levelObjects_.clear();
  endingDialogs_.clear();
  backpack_ = 0;
  if (!controller_) return;
  ++tally_.visits;
  tally_.levels.insert(scene);
  // What is on the root as the level starts is the level's own view, or the shell's.
  for (const auto& child : ui::Root::instance().children()) {
    met_.insert(child);
    if (child == controller_->m_UI_LevelCurrentView) levelObjects_.push_back(child);
  }
}

// The first pass finds objects that were seen to come up during the visit and still sit directly
// on the root. The second goes by kind and so also finds those that came up unseen since the last
// check(). The new level's current view is exempt there, since its item name may start with
// "level" too.
std::string LevelVisits::leftovers() const {
  const ui::Root& root = ui::Root::instance();
  for (const auto& weak : levelObjects_) {
    auto object = weak.lock();
    if (object && object->parent() == &root) return "the level left " + describe(*object) + " on the root";
  }
  for (const auto& child : root.children()) {
    const bool newView = controller_ && child == controller_->m_UI_LevelCurrentView;
    if (isLevelThing(*child) && !newView) return "the level left " + describe(*child) + " on the root";
  }
  return {};
}

std::string LevelVisits::check() {
  if (!problem_.empty()) return problem_;
  // As stored: the game's own reads clamp it.
  const int stamina = engine_.preferences().getInt("TiLiNum");
  if (stamina < 0 || stamina > kMaxStamina) return "stamina is " + std::to_string(stamina);
  if (!controller_) return {};
  followRootChildren();
  if (auto problem = checkBackpack(); !problem.empty()) return problem;
  return checkEndings();
}

void LevelVisits::followRootChildren() {
  for (const auto& child : ui::Root::instance().children()) {
    if (!met_.insert(child).second) continue;
    // Once the way out has run, what comes up belongs to the destination (loading screen, intro card).
    if (!controller_->leaving()) levelObjects_.push_back(child);
  }
}

std::string LevelVisits::checkBackpack() {
  const auto& hud = controller_->m_UI;
  const int entries = hud && hud->m_BackPack ? hud->m_BackPack->numChildren() : 0;
  if (entries > levels::LevelController::kBackPackSize)
    return "the backpack holds " + std::to_string(entries) + " items";
  // Counts the moment of filling, not the state: going from one short to full counts once, staying
  // full adds nothing, and using an item and refilling counts again.
  if (entries == levels::LevelController::kBackPackSize && backpack_ < entries) ++tally_.fullBackpacks;
  backpack_ = entries;
  return {};
}

std::string LevelVisits::checkEndings() {
  for (const auto& child : ui::Root::instance().children()) {
    // The insert comes second so that only ending dialogs enter the set. A dialog still open from
    // an earlier check is skipped and not counted twice.
    if (!isEndingDialog(*child) || !endingDialogs_.insert(child).second) continue;
    if (endingDialogs_.size() > 1) return "a second ending in one visit of " + engine_.activeSceneName();
    ++tally_.endings;
    if (child->itemName() == "UIWin") ++tally_.clears;
  }
  return {};
}

}  // namespace app
