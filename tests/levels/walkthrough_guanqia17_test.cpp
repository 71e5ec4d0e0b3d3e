// Level guanqia17 (the plug, the remote control and the television, the old
// mobile phone knocked out with the stick, the rock, the dart) through real
// input: the television's cycle. Its endings: walkthrough_test.cpp.
#include "UIVelmora/UI_contentguanqia17.h"
#include "level_fixture.h"
#include "levels/walkthroughs/guanqia17.h"

using levels::LevelController;

namespace {

using namespace walkthroughs::guanqia17;

class Guanqia17 : public RoomFixture<UIVelmora::UI_contentguanqia17> {
 protected:
  int television() { return room().m_n124->m_c1->selectedIndex(); }
  bool phoneShown() { return room().getChild("n117") && room().m_n117->visible(); }
  void tapPlug() { run("tap **/Content/n125"); }
  // Opens the cabinet and takes the remote control.
  void takeRemote() {
    run("tap **/Content/guizi");
    wait(0.6);
    run("tap **/Content/n103");
    wait(0.6);
  }
  // Drops `item` from the backpack on the television and lets a returning item land.
  void dropOnTelevision(const std::string& item) {
    run("drag **/BackPack/" + item + " **/Content/n124");
    wait(0.6);
  }
};

TEST_F(Guanqia17, TheRemoteCyclesTheTelevisionAndComesBackEveryTime) {
  bootInto(kLevel);
  EXPECT_EQ(television(), 0);
  EXPECT_FALSE(room().m_n103->visible());
  takeRemote();
  tapPlug();
  EXPECT_EQ(television(), 0);  // a switch-on leaves the page alone
  for (int round = 0; round < 2; ++round) {
    for (const int page : {3, 4, 0, 1}) {
      dropOnTelevision("n103");
      EXPECT_EQ(television(), page);
      EXPECT_EQ(phoneShown(), page == 1);
      EXPECT_EQ(backpackNames(), "n103");
      EXPECT_FALSE(blocked());
    }
    // Off hides the phone and the picture; on again starts the cycle anew.
    tapPlug();
    EXPECT_EQ(television(), 0);
    EXPECT_FALSE(phoneShown());
    tapPlug();
  }
  EXPECT_EQ(count("log: arg1: n103 on arg2: n124"), 8);
  EXPECT_FALSE(controller()->endingInProgress());
}

TEST_F(Guanqia17, WithThePlugOffTheTelevisionTakesNothingAndWritesNoLine) {
  bootInto(kLevel);
  takeRemote();
  dropOnTelevision("n103");
  EXPECT_FALSE(printed("on arg2: n124"));
  EXPECT_EQ(television(), 0);
  EXPECT_EQ(backpackNames(), "n103");
  EXPECT_FALSE(blocked());
}

TEST_F(Guanqia17, TheStickKnocksOutThePhoneOnlyOnPageOne) {
  bootInto(kLevel);
  run("show **/Content/n120");
  run("tap **/Content/n120");
  wait(0.6);
  run("show **/Content/n124");
  takeRemote();
  tapPlug();
  dropOnTelevision("n120");  // page 0: back it comes
  EXPECT_TRUE(printed("log: arg1: n120 on arg2: n124"));
  EXPECT_EQ(backpackNames(), "n103,n120");
  for (int drop = 0; drop < 4; ++drop) dropOnTelevision("n103");
  ASSERT_EQ(television(), 1);
  ASSERT_TRUE(phoneShown());
  EXPECT_FALSE(room().m_n121->visible());

  run("drag **/BackPack/n120 **/Content/n124");
  EXPECT_TRUE(room().m_nokiaready->isPlaying());
  wait(0.6);
  EXPECT_FALSE(blocked());
  EXPECT_EQ(backpackNames(), "n103");
  wait(0.5);
  EXPECT_EQ(room().getChild("n117"), nullptr);
  EXPECT_TRUE(room().m_n121->visible());
  // Later switch-offs and page-1 drops find no phone and change nothing else.
  tapPlug();
  tapPlug();
  for (int drop = 0; drop < 4; ++drop) dropOnTelevision("n103");
  EXPECT_EQ(television(), 1);
  EXPECT_EQ(room().getChild("n117"), nullptr);
  EXPECT_FALSE(controller()->endingInProgress());
}

TEST_F(Guanqia17, TheDoorDoesNothing) {
  bootInto(kLevel);
  run("show **/Content/n86");
  run("tap **/Content/n86");
  wait(2);
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_EQ(onRoot("UILose"), nullptr);
}

TEST_F(Guanqia17, TheDartOnTheBoyPansLeftAQuarterSecondAfterTheDrop) {
  bootInto(kLevel);
  run("tap **/Content/n111");
  wait(0.6);
  run("show **/Content/n93");
  run("drag **/BackPack/n111 **/Content/n93");
  EXPECT_TRUE(room().m_feibiaoready->isPlaying());
  wait(0.2);
  EXPECT_EQ(controller()->m_sceneChange->selectedIndex(), 2);
  wait(0.1);
  EXPECT_EQ(controller()->m_sceneChange->selectedIndex(), 1);
  EXPECT_EQ(controller()->mSceneChangeType, LevelController::RightToMiddle);
  wait(1.7);
  EXPECT_TRUE(room().m_gameOver->isPlaying());
  EXPECT_TRUE(blocked());
}

}  // namespace
