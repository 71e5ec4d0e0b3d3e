// The loading screen's tip cycle: four tips in random order, then the new-day reward.
#include "shell/screens/loading_tips.h"

#include <random>
#include <string>
#include <vector>

#include "engine/async.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "shell/game_controller.h"
#include "shell/screens/main_scene_controller.h"
#include "shell/time_util.h"
#include "ui/class_binding.h"

namespace UIVelmora {

using shell::DayHelper;
using shell::GameController;
using shell::MainSceneController;

namespace {

const std::vector<std::string> kTips = {
    "口罩不带,病毒自来",
    "广告是开发者唯一的收入,请不要因为广告而给差评",
    "发烧找医生,发财找老板",
    "岚芮解谜,必属精品",
};

engine::AsyncTask tipCycle(std::weak_ptr<UI_UILoadingWithBack> screen) {
  engine::Engine& engine = engine::Engine::current();
  engine::Random draw(engine::hashString(engine.random().guid()));
  std::vector<std::string> tips = kTips;
  int counter = static_cast<int>(tips.size());
  while (counter > 0 && !tips.empty()) {
    --counter;
    const int index = draw.range(0, static_cast<int>(tips.size()));
    auto shown = screen.lock();
    if (shown && !shown->isDisposed()) shown->m_lblTips->setText(tips[static_cast<std::size_t>(index)]);
    shown.reset();
    tips.erase(tips.begin() + index);
    co_await engine::waitMilliseconds(500);
  }
  // Opened over the main menu only: a level tapped meanwhile would cover it for good. The
  // reward stays offered.
  if (DayHelper::aNewDay() && GameController::inst && MainSceneController::menuStands()) {
    GameController::inst->ShowNewDayReward();
  }
}

}  // namespace

std::shared_ptr<UI_UILoadingWithBack> UI_UILoadingWithBack::CreateInstance() {
  return ui::createInstance<UI_UILoadingWithBack>("UIVelmora", "UILoadingWithBack");
}

void UI_UILoadingWithBack::Init() {
  tipCycle(std::static_pointer_cast<UI_UILoadingWithBack>(shared_from_this()));
}

}  // namespace UIVelmora
