// Level xiangjiejiejiekouzhao (level 3: the mask, the broom, the money and the
// sister): every ending through real input, and the level's edge cases.
#include "UIVelmora/UI_contentxiangjiejiejiekouzhao.h"
#include "walkthrough.h"

namespace {

constexpr int kLevel = 3;

// Steps that put the mask on the sister, and that sweep the dog food (the money lands in the backpack).
#define MASK_FROM_CABINET "show **/Content/guizi\ntap **/Content/guizi\nwait 1\ntap **/Content/n90\nwait 1\n"
#define MASK_ON_SISTER \
  MASK_FROM_CABINET "show **/Content/n102\ndrag **/BackPack/n90 **/Content/n102\nwait 1.5\n"
#define BROOM "show **/Content/n105\ntap **/Content/n105\nwait 1\n"
#define SWEEP_FOOD BROOM "show **/Content/n106\ndrag **/BackPack/n105 **/Content/n106\nwait 2.5\n"
#define SWEEP_BROTHER BROOM "show **/Content/n116\ndrag **/BackPack/n105 **/Content/n116\nwait 2.5\n"

const Walkthrough kWalkthroughs[] = {
    {"mask then money", kLevel, MASK_ON_SISTER SWEEP_FOOD "drag **/BackPack/n120 **/Content/n98",
     "xiangjiejiejiekouzhao_1", "log: arg1: n120 on arg2: n98"},
    {"broom on the brother first", kLevel,
     SWEEP_BROTHER MASK_ON_SISTER "show **/Content/n98\ndrag **/BackPack/n120 **/Content/n98",
     "xiangjiejiejiekouzhao_1", "log: arg1: n105 on arg2: n116"},
    {"money before the mask", kLevel, SWEEP_FOOD "drag **/BackPack/n120 **/Content/n102",
     "xiangjiejiejiekouzhao_-1", "log: arg1: n120 on arg2: n102"},
    // The stage is set when the mask's scene completes; the blocker has gone at 0.5 s.
    {"money while the mask goes on", kLevel,
     SWEEP_FOOD MASK_FROM_CABINET "show **/Content/n102\ndrag **/BackPack/n90 **/Content/n102\nwait 0.6\n"
                                  "drag **/BackPack/n120 **/Content/n98",
     "xiangjiejiejiekouzhao_-1", "log: arg1: n120 on arg2: n98"},
    {"mask in the bin", kLevel,
     MASK_FROM_CABINET "show **/Content/n101\ndrag **/BackPack/n90 **/Content/n101\nwait 1\n" SWEEP_FOOD
                       "drag **/BackPack/n120 **/Content/n102",
     "xiangjiejiejiekouzhao_-1", "log: arg1: n90 on arg2: n101"},
    {"tapping the sister", kLevel, "tap **/Content/n102", "xiangjiejiejiekouzhao_-2", ""},
    {"tapping the sister with the money", kLevel, SWEEP_FOOD "tap **/Content/n102",
     "xiangjiejiejiekouzhao_-2", "log: arg1: n105 on arg2: n106"},
};

#undef MASK_FROM_CABINET
#undef MASK_ON_SISTER
#undef BROOM
#undef SWEEP_FOOD
#undef SWEEP_BROTHER

class XiangjiejiejiekouzhaoWalkthroughs : public WalkthroughFixture,
                                          public ::testing::WithParamInterface<Walkthrough> {};

TEST_P(XiangjiejiejiekouzhaoWalkthroughs, ReachTheEndingWithItsRecordDialogSoundAndAnalytics) {
  reachTheEnding(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Endings, XiangjiejiejiekouzhaoWalkthroughs, ::testing::ValuesIn(kWalkthroughs),
                         [](const auto& info) { return walkthroughName(info.param); });

class Xiangjiejiejiekouzhao : public LevelFixture {
 protected:
  UIVelmora::UI_contentxiangjiejiejiekouzhao& room() {
    return *content<UIVelmora::UI_contentxiangjiejiejiekouzhao>();
  }
  bool maskShown() { return room().getChild("n90") && room().m_n90->visible(); }
  void tapCabinet() {
    run("show **/Content/guizi");
    run("tap **/Content/guizi");
    wait(1);
  }
};

TEST_F(Xiangjiejiejiekouzhao, TheMaskShowsOnlyWhileTheCabinetIsOpen) {
  bootInto(kLevel);
  EXPECT_FALSE(maskShown());
  tapCabinet();
  EXPECT_TRUE(maskShown());
  tapCabinet();
  EXPECT_FALSE(maskShown());
  tapCabinet();
  run("tap **/Content/n90");
  wait(1);
  EXPECT_EQ(backpackNames(), "n90");
  // Closing and opening again with the mask taken changes nothing else.
  tapCabinet();
  tapCabinet();
  EXPECT_EQ(room().getChild("n90"), nullptr);
  EXPECT_EQ(backpackNames(), "n90");
  EXPECT_FALSE(controller()->endingInProgress());
}

TEST_F(Xiangjiejiejiekouzhao, ItemsTheTargetsDoNotTakeFlyBack) {
  bootInto(kLevel);
  run("show **/Content/n105");
  run("tap **/Content/n105");
  wait(1);
  run("show **/Content/n102");
  run("drag **/BackPack/n105 **/Content/n102");
  wait(1);
  run("show **/Content/n101");
  run("drag **/BackPack/n105 **/Content/n101");
  wait(1);
  EXPECT_TRUE(printed("log: arg1: n105 on arg2: n102"));
  EXPECT_TRUE(printed("log: arg1: n105 on arg2: n101"));
  EXPECT_EQ(backpackNames(), "n105");
  EXPECT_TRUE(room().m_n102->visible());
  EXPECT_FALSE(room().m_n120->visible());
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
}

TEST_F(Xiangjiejiejiekouzhao, TheBroomOnTheBrotherWritesOneLineAndSweepsTheFood) {
  bootInto(kLevel);
  run("show **/Content/n105");
  run("tap **/Content/n105");
  wait(1);
  run("show **/Content/n116");
  run("drag **/BackPack/n105 **/Content/n116");
  EXPECT_TRUE(blocked());
  wait(2.5);
  EXPECT_EQ(count("log: arg1: n105 on arg2: n116"), 1);
  EXPECT_FALSE(room().m_n106->visible());
  EXPECT_EQ(backpackNames(), "n120");
  EXPECT_FALSE(blocked());
}

TEST_F(Xiangjiejiejiekouzhao, WithAFullBackpackTheMoneyStaysInTheRoomUntilTapped) {
  bootInto(kLevel);
  run("show **/Content/n105");
  run("tap **/Content/n105");
  wait(1);
  run("show **/Content/n106");
  run("drag **/BackPack/n105 **/Content/n106");
  for (const char* name : {"f1", "f2", "f3", "f4"}) addFiller(name);
  wait(2.5);
  EXPECT_EQ(backpackSize(), 4);
  ASSERT_NE(room().getChild("n120"), nullptr);
  EXPECT_TRUE(room().m_n120->visible());
  EXPECT_FALSE(blocked());
  ASSERT_NE(onRoot("UIYes"), nullptr);
  run("tap #UIYes/btnClose");
  wait(0.5);
  hud().m_BackPack->removeChildAt(0);
  run("tap **/Content/n120");
  wait(1);
  EXPECT_EQ(room().getChild("n120"), nullptr);
  EXPECT_EQ(backpackNames(), "f2,f3,f4,n120");
}

}  // namespace
