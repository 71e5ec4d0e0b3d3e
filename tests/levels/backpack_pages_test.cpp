// Backpack copies of props with page selectors look as the prop looked in the
// room: the entry, the icon flying to it, the picture under the finger, and the
// entry and icon of every return, from a plain drop and from the trash can.
#include <ostream>
#include <vector>

#include "level_fixture.h"
#include "levels/drag_and_drop_manager.h"

using levels::DragAndDropManager;

namespace {

struct PagedProp {
  const char* name;
  int level;
  const char* steps;  // from the level's start to the prop standing in the room
  const char* prop;   // element name
  std::vector<int> pages;
};

void PrintTo(const PagedProp& p, std::ostream* os) { *os << p.name; }

const PagedProp kPagedProps[] = {
    {"guanqia06_spray_after_one_pour", 6,
     "show **/Content/n132\ntap **/Content/n132\nwait 1\nshow **/Content/n127\n"
     "drag **/BackPack/n132 **/Content/n127\nwait 1.5",
     "n127", {1}},
    {"guanqia07_full_bottle", 7, "", "n128", {0}},
    {"guanqia09_spray", 9, "", "n124", {3}},
    {"guanqia10_coil_in_its_box", 10,
     "show **/Content/n134\ntap **/Content/n134\nwait 1\nshow **/Content/n133\n"
     "drag **/BackPack/n134 **/Content/n133\nwait 0.6",
     "n133", {0}},
    {"guanqia18_spray", 18, "", "n108", {3}},
    {"guanqia19_remote_with_its_battery", 19,
     "tap **/Content/guizi\nwait 0.6\ntap **/Content/njiandao\nwait 0.6\n"
     "show **/Content/n143\ndrag **/BackPack/njiandao **/Content/n143\nwait 1.3\n"
     "tap **/Content/n145\nwait 0.6\nshow **/Content/n139\ndrag **/BackPack/n145 **/Content/n139\nwait 0.6",
     "n139", {1}},
};

std::vector<int> pagesOf(const ui::Object* object) {
  std::vector<int> pages;
  const auto* component = dynamic_cast<const ui::Component*>(object);
  if (component == nullptr) return pages;
  for (int i = 0; i < component->numControllers(); ++i) {
    pages.push_back(component->getControllerAt(i)->selectedIndex());
  }
  return pages;
}

class BackpackPages : public LevelFixture, public ::testing::WithParamInterface<PagedProp> {
 protected:
  const std::string entrySelector() const { return std::string("**/BackPack/") + GetParam().prop; }
  // The topmost icon on the root made from the prop's item.
  std::shared_ptr<ui::Object> icon() {
    const auto& children = ui::Root::instance().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if ((*it)->itemName() == item_ && (*it)->sortingOrder() == std::numeric_limits<int>::max()) return *it;
    }
    return nullptr;
  }
  // The last entry of the backpack, which must be the prop's.
  std::shared_ptr<ui::Object> lastEntry() {
    const auto& entries = hud().m_BackPack->children();
    if (entries.empty() || entries.back()->name() != GetParam().prop) {
      ADD_FAILURE() << "backpack: " << backpackNames() << "\n" << output();
      return nullptr;
    }
    return entries.back();
  }
  // The new entry and its flying icon both show the prop's pages, and the entry still does once landed.
  void expectReturnShowsThePages(const char* how) {
    SCOPED_TRACE(how);
    auto returned = lastEntry();
    ASSERT_NE(returned, nullptr);
    EXPECT_EQ(pagesOf(icon().get()), GetParam().pages);
    EXPECT_EQ(pagesOf(returned.get()), GetParam().pages);
    wait(0.6);
    EXPECT_TRUE(returned->visible());
    EXPECT_EQ(pagesOf(returned.get()), GetParam().pages);
  }
  std::string item_;
};

TEST_P(BackpackPages, EveryCopyShowsThePagesThePropHadInTheRoom) {
  const PagedProp& p = GetParam();
  bootInto(p.level);
  play(p.steps);
  run(std::string("show **/Content/") + p.prop);
  auto prop = find(std::string("**/Content/") + p.prop);
  ASSERT_NE(prop, nullptr);
  ASSERT_EQ(pagesOf(prop.get()), p.pages);
  item_ = prop->itemName();

  run(std::string("tap **/Content/") + p.prop);
  auto entry = lastEntry();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(pagesOf(icon().get()), p.pages);
  EXPECT_EQ(pagesOf(entry.get()), p.pages);
  wait(0.6);
  EXPECT_EQ(pagesOf(entry.get()), p.pages);

  // Dropped on the backpack bar, where nothing takes it, it flies back.
  const ui::Point bar = centreOf("**/BackPack");
  pressAndMove(centreOf(entrySelector()), {{bar.x + 120, bar.y}});
  EXPECT_EQ(pagesOf(DragAndDropManager::inst().dragAgent()->content().get()), p.pages);
  lift();
  expectReturnShowsThePages("a drop that nothing takes");

  // Kept when the trash can asks.
  pressAndMove(centreOf(entrySelector()), {centreOf("**/comTrash")});
  EXPECT_EQ(pagesOf(DragAndDropManager::inst().dragAgent()->content().get()), p.pages);
  lift();
  EXPECT_EQ(pagesOf(icon().get()), p.pages);
  run("tap #UIYesNo2/btnNo");
  expectReturnShowsThePages("kept at the trash can");
}

INSTANTIATE_TEST_SUITE_P(Levels, BackpackPages, ::testing::ValuesIn(kPagedProps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
