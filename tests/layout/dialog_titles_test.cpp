// A message or confirm dialog says its title once: the banner above it carries no second copy.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "layout/layout_fixture.h"

namespace {

class DialogTitles : public LayoutFixture {
 protected:
  void SetUp() override { boot(); }

  // How many texts on the dialog contain `title`.
  int timesShown(const ui::Object& dialog, const std::string& title) {
    int shown = 0;
    for (const auto& ink : layout::collectInk(dialog, fonts()))
      shown += ink.text.find(title) != std::string::npos;
    return shown;
  }
};

TEST_F(DialogTitles, EveryNoticeDialogShowsItsTitleOnce) {
  const std::string title = data().getLocalValue("notice");
  ASSERT_FALSE(title.empty());
  const std::pair<const char*, std::function<void()>> dialogs[] = {
      {"UIYes", [this] { game().showMessage("notice", "ItemsMoreThanFour"); }},
      {"UIYesNo",
       [this] {
         game().showYNMessage(
             "notice", "areYouSureToDropIt", [] {}, [] {});
       }},
      {"UIYesNo2",
       [this] {
         game().showYNMessage2(
             "notice", "areYouSureToDropIt", [] {}, [] {});
       }},
  };
  for (const auto& [item, open] : dialogs) {
    open();
    auto dialog = onRoot(item);
    ASSERT_NE(dialog, nullptr) << item;
    EXPECT_EQ(timesShown(*dialog, title), 1) << item;
    dialog->dispose();
  }
}

}  // namespace
