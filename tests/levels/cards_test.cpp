// The framed card marks what the player can carry. In every room of the first
// chapter, played along every ending walkthrough: each prop that wears the card
// is carried at some point of the level, and each prop carried wore it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "level_fixture.h"
#include "levels/walkthroughs/chapter1.h"
#include "ui/component.h"

namespace {

// A card: a picture that begins with a filled, outlined frame with round
// corners over (nearly) all of a square-ish box about the size of a backpack slot.
bool isCard(const ui::LookData& look, float width, float height) {
  if (look.primitives.empty()) return false;
  const ui::Primitive& frame = look.primitives.front();
  const float boxW = look.width > 0 ? look.width : width, boxH = look.height > 0 ? look.height : height;
  const float scale = look.width > 0 ? width / look.width : 1;
  const bool framed = frame.shape == ui::PrimitiveShape::Rect && frame.fill && frame.lineColor &&
                      frame.radius >= 0.15f * std::min(frame.w, frame.h);
  const bool whole = frame.w * frame.h >= 0.8f * boxW * boxH;
  const float w = frame.w * scale, h = frame.h * scale;
  const bool cardSized = w >= 70 && w <= 140 && h >= 70 && h <= 140 && w / h >= 0.75f && w / h <= 1.34f;
  return framed && whole && cardSized;
}

// Whether `object` or a part of it that it shows wears the card.
bool wearsCard(const ui::Object& object) {
  if (const ui::LookData* look = object.look(); look && isCard(*look, object.width(), object.height()))
    return true;
  if (const auto* component = dynamic_cast<const ui::Component*>(&object)) {
    for (const auto& child : component->children()) {
      if (child && child->visible() && wearsCard(*child)) return true;
    }
  }
  return false;
}

// Where a prop stood shown: a walkthrough and the number of its actions done.
struct Moment {
  const Walkthrough* walkthrough;
  int actions;
};

class Cards : public LevelFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    for (const Walkthrough& w : walkthroughs_) {
      if (w.level == GetParam()) ofLevel_.push_back(&w);
    }
  }

  // Plays `w` and looks at the room wherever the steps let time pass, and once
  // more at the end; with `actions` >= 0 it stops before that action.
  void follow(const Walkthrough& w, int actions = -1) {
    boot();
    data().setTiLi(100 - data().getTiLi());  // every visit of a level costs stamina
    enterLevel(w.level);
    std::istringstream lines(w.steps);
    std::string line;
    int done = 0;
    while (std::getline(lines, line)) {
      if (line.find_first_not_of(' ') == std::string::npos) continue;
      const bool action = line.rfind("wait", 0) != 0;
      if (action) {
        if (done == actions) return;
        look(w, done++);
      }
      run(line);
    }
    if (actions < 0) look(w, done);
  }

  // Notes the shown props that wear the card, and checks the props that have
  // gone into the backpack since the last look.
  void look(const Walkthrough& w, int actions) {
    auto& room = *std::static_pointer_cast<ui::Component>(controller()->m_Content);
    for (const auto& entry : hud().m_BackPack->children()) {
      if (!carried_.insert(entry->name()).second) continue;
      if (!wearsCard(*entry)) faults_ += "  the backpack's " + entry->name() + " wears no card\n";
      if (!cardBefore_[entry->name()]) faults_ += "  " + entry->name() + " is carried but wore no card\n";
    }
    cardBefore_.clear();
    for (const auto& prop : room.children()) {
      const bool card = wearsCard(*prop);
      cardBefore_[prop->name()] = card;
      if (card && prop->isShown()) shownCards_[prop->name()].push_back({&w, actions});
    }
  }

  // Whether a tap on `prop` carries it at one of the moments it stood shown.
  bool carriedByATap(const std::string& prop, const std::vector<Moment>& moments) {
    for (const Moment& moment : moments) {
      follow(*moment.walkthrough, moment.actions);
      if (!find("**/Content/" + prop) || controller()->endingInProgress()) continue;
      play("show **/Content/" + prop + "\ntap **/Content/" + prop + "\nwait 0.6");
      for (const auto& entry : hud().m_BackPack->children()) {
        if (entry->name() == prop) return true;
      }
    }
    return false;
  }

  const std::vector<Walkthrough> walkthroughs_ = chapterOneWalkthroughs();
  std::vector<const Walkthrough*> ofLevel_;
  std::map<std::string, std::vector<Moment>> shownCards_;
  std::map<std::string, bool> cardBefore_;
  std::set<std::string> carried_;
  std::string faults_;
};

TEST_P(Cards, MarkWhatThePlayerCanCarry) {
  ASSERT_FALSE(ofLevel_.empty());
  for (const Walkthrough* w : ofLevel_) {
    cardBefore_.clear();
    follow(*w);
  }
  const auto shownCards = shownCards_;  // the probes look on
  for (const auto& [prop, moments] : shownCards) {
    if (!carried_.count(prop) && !carriedByATap(prop, moments))
      faults_ += "  " + prop + " wears the card and is never carried\n";
  }
  EXPECT_TRUE(faults_.empty()) << "level " << GetParam() << "\n" << faults_;
}

INSTANTIATE_TEST_SUITE_P(Chapter1, Cards, ::testing::Range(1, 21),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "level" + std::to_string(info.param);
                         });

}  // namespace
