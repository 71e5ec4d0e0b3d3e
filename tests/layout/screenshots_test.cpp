// Pictures of the achievement screen, three rooms, a full backpack and the closing picture as
// the game shows them, written to the test output folder for people to compare, and read back:
// none is blank, and each shows what it is taken for.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop/offscreen.h"
#include "desktop/pixels.h"
#include "layout/layout_fixture.h"
#include "ui/packages.h"

namespace {

using desktop::testing::detailShare;
using desktop::testing::readPicture;

const std::filesystem::path kOutput = std::filesystem::path(VELMORA_TEST_OUTPUT_DIR) / "layout";
constexpr int kWidth = 1136;
constexpr int kHeight = 640;

class Screenshots : public LayoutFixture {
 protected:
  // Writes the screen to <name>.png and reads it back: the picture is not blank, and each of
  // `shown` is drawn in it (the picture changes where it stands when it is hidden).
  void shoot(const std::string& name, const std::vector<std::shared_ptr<ui::Object>>& shown) {
    ui::Root& root = ui::Root::instance();
    std::filesystem::create_directories(kOutput);
    std::string error;
    const auto file = kOutput / (name + ".png");
    ASSERT_TRUE(renderer_.renderToPng(root, file, kWidth, kHeight, &error)) << error;
    const auto picture = readPicture(file);
    ASSERT_TRUE(picture) << file;
    ASSERT_EQ(picture->w, kWidth);
    ASSERT_EQ(picture->h, kHeight);
    EXPECT_GT(detailShare(picture.get()), 0.05) << name << " looks blank";
    for (const auto& object : shown) {
      ASSERT_NE(object, nullptr) << name;
      EXPECT_GT(desktop::testing::shownShare(picture.get(), *object,
                                             [&] { return renderer_.render(root, kWidth, kHeight); }),
                0.02)
          << name << " does not show " << layout::pathOf(*object, root);
    }
  }
  desktop::OffscreenRenderer renderer_;
};

TEST_F(Screenshots, AchievementScreen) {
  boot();
  run("tap **/btnAchieve");
  wait(1);
  shoot("achievements",
        {find("#UIAchievement/n100/[0]"), find("#UIAchievement/n101"), find("#UIAchievement/n103")});
}

// Every ending reached and new: each entry shows its picture and the new mark, and so does a detail.
TEST_F(Screenshots, AchievementScreenWithNewEndings) {
  boot();
  reachEveryEndingAsNew();
  run("tap **/btnAchieve");
  wait(1);
  shoot("achievements_new",
        {find("#UIAchievement/n100/[0]/achieveitem"), find("#UIAchievement/n100/[0]/n54")});
  run("tap **/n100/[0]");
  wait(0.5);
  shoot("achievement_detail_new",
        {find("#UIAchievementDetail/achieveitem"), find("#UIAchievementDetail/btnClose")});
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
    shoot(room.name, {controller()->m_Content, hud().m_n14, hud().m_BtnPause});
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
  shoot("guanqia16_four_items", hud().m_BackPack->children());
}

TEST_F(Screenshots, ClosingPicture) {
  boot();
  auto content =
      std::dynamic_pointer_cast<ui::Component>(ui::Packages::createObject("UIVelmora", "ContentEnd"));
  ASSERT_NE(content, nullptr);
  ui::Root::instance().addChild(content);
  content->setX(-1136);
  wait(1);
  shoot("closing_picture", {content});
  content->setX(-2272);
  wait(40);
  shoot("credits_at_rest", {content->getChild("n182"), content->getChild("btnClose")});
}

}  // namespace
