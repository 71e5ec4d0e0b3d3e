// Pictures of the achievement screen, three rooms, a full backpack and the closing picture as
// the game shows them, written to the test output folder for people to compare.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "desktop/offscreen.h"
#include "layout/layout_fixture.h"
#include "ui/packages.h"

namespace {

const std::filesystem::path kOutput = std::filesystem::path(VELMORA_TEST_OUTPUT_DIR) / "layout";

class Screenshots : public LayoutFixture {
 protected:
  void shoot(const std::string& name) {
    std::filesystem::create_directories(kOutput);
    std::string error;
    const auto file = kOutput / (name + ".png");
    ASSERT_TRUE(renderer_.renderToPng(ui::Root::instance(), file, 1136, 640, &error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 0u);
  }
  desktop::OffscreenRenderer renderer_;
};

TEST_F(Screenshots, AchievementScreen) {
  boot();
  run("tap **/btnAchieve");
  wait(1);
  shoot("achievements");
}

// Every ending reached and new: each entry shows its picture and the new mark, and so does a detail.
TEST_F(Screenshots, AchievementScreenWithNewEndings) {
  boot();
  reachEveryEndingAsNew();
  run("tap **/btnAchieve");
  wait(1);
  shoot("achievements_new");
  run("tap **/n100/[0]");
  wait(0.5);
  shoot("achievement_detail_new");
}

struct Room {
  int level;
  const char* arrow;  // the panel: from the middle one, or after this arrow
  const char* name;
};

TEST_F(Screenshots, Rooms) {
  for (const Room& room : {Room{1, nullptr, "zhaokouzhao_middle"}, Room{4, nullptr, "jishichuli_middle"},
                           Room{10, "BtnRight", "guanqia10_right"}}) {
    bootInto(room.level);
    if (room.arrow) run(std::string("tap **/") + room.arrow);
    wait(1);
    shoot(room.name);
  }
}

TEST_F(Screenshots, FourItemsInTheBackpack) {
  bootInto(16);
  for (const char* item : {"n107", "n123", "n117", "n114"}) {
    run(std::string("show **/Content/") + item);
    run(std::string("tap **/Content/") + item);
    wait(1);
  }
  ASSERT_EQ(backpackSize(), 4);
  shoot("guanqia16_four_items");
}

TEST_F(Screenshots, ClosingPicture) {
  boot();
  auto content =
      std::dynamic_pointer_cast<ui::Component>(ui::Packages::createObject("UIVelmora", "ContentEnd"));
  ASSERT_NE(content, nullptr);
  ui::Root::instance().addChild(content);
  content->setX(-1136);
  wait(1);
  shoot("closing_picture");
  content->setX(-2272);
  wait(40);
  shoot("credits_at_rest");
}

}  // namespace
