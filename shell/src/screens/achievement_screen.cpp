// The achievement screen: every ending in a cleared and a failed list, with
// counters, new marks and the detail popup.
#include "shell/screens/achievement_screen.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "UIVelmora/UI_Button.h"
#include "UIVelmora/UI_RedPointTip.h"
#include "UIVelmora/UI_UIAchievementDetail.h"
#include "UIVelmora/UI_imgIsNew.h"
#include "engine/json.h"
#include "shell/data_controller.h"
#include "shell/game_controller.h"
#include "shell/host_bridges.h"
#include "shell/log.h"
#include "shell/prefs.h"
#include "shell/screens/ui_interface.h"
#include "ui/class_binding.h"

namespace UIVelmora {

using shell::closeOnClick;
using shell::DataController;
using shell::GameController;
using shell::Log;
using shell::placeDialog;
using shell::Prefs;
using shell::umengController;

namespace {

// Both values are what the saved marks hold, and countNewMarks tests for the same 1 and -1, so a
// change here must be made there and in the saved data too. A mark of 0 means nothing new.
constexpr int kNewFromClear = 1;
constexpr int kNewFromLose = -1;

// A hidden badge keeps its old text, which is set again before it is next seen.
void showBadge(const std::shared_ptr<UI_RedPointTip>& badge, bool shown, int total) {
  badge->setVisible(shown);
  if (shown) badge->m_lblNum->setText(std::to_string(total));
}

// Disposes the entries a list holds.
void clearEntries(const std::shared_ptr<ui::List>& list) {
  while (list->numItems() > 0) list->removeItemAt(list->numItems() - 1);
}

}  // namespace

// The records are shared pointers because the same record is held by the full list, by one of the
// two sorted lists and by the entry that shows it.
UI_UIAchievement::UI_UIAchievement() {
  const std::string table = GameController::inst ? GameController::inst->AchievementsJson : std::string();
  for (Achievements& record : parseAchievements(table)) {
    AchievementsList.push_back(std::make_shared<Achievements>(std::move(record)));
  }
}

std::shared_ptr<UI_UIAchievement> UI_UIAchievement::CreateInstance() {
  return ui::createInstance<UI_UIAchievement>("UIVelmora", "UIAchievement");
}

// Runs some time after the screen is shown, so the screen may already be disposed. The data
// controller is required because fillList dereferences it without a test of its own.
void UI_UIAchievement::Init() {
  if (isDisposed() || !DataController::inst) return;
  // Filling again starts from empty lists, so nothing shows twice.
  AchievementsListOfClear.clear();
  AchievementsListOfLose.clear();
  clearEntries(m_n68);
  clearEntries(m_n100);
  // Type "0" is a failed ending; any other text, an empty one included, counts as cleared.
  for (const auto& record : AchievementsList) {
    (record->Type == "0" ? AchievementsListOfLose : AchievementsListOfClear).push_back(record);
  }
  // The lists belong to this screen, so a listener holding a strong pointer would keep the screen
  // alive through its own child. The weak pointer is locked per click instead.
  std::weak_ptr<UI_UIAchievement> weakSelf = std::static_pointer_cast<UI_UIAchievement>(shared_from_this());
  const int loseDone = fillList(m_n68, AchievementsListOfLose, kNewFromLose);
  m_n68->setEventListener(ui::events::kClickItem, [weakSelf](ui::EventContext& event) {
    if (auto self = weakSelf.lock()) self->itemLoseClicked(event);
  });
  const int clearDone = fillList(m_n100, AchievementsListOfClear, kNewFromClear);
  m_n100->setEventListener(ui::events::kClickItem, [weakSelf](ui::EventContext& event) {
    if (auto self = weakSelf.lock()) self->itemClearClicked(event);
  });
  m_loading2->setVisible(false);
  // Reached endings over all endings of that kind, such as "3/10".
  m_n101->setText(std::to_string(clearDone) + "/" + std::to_string(AchievementsListOfClear.size()));
  m_n83->setText(std::to_string(loseDone) + "/" + std::to_string(AchievementsListOfLose.size()));
  updateAllNewNumber();
}

// Adds one entry per record and returns how many of them are reached. A reached ending is shown in
// colour, with its new mark if the saved mark equals newMark. An unreached one is greyed out, and
// m_wenhao covers it unless getNoAchievementsState holds for it.
int UI_UIAchievement::fillList(const std::shared_ptr<ui::List>& list,
                               const std::vector<std::shared_ptr<Achievements>>& records, int newMark) {
  DataController& data = *DataController::inst;
  int done = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& record = records[i];
    auto entry = UI_achieveitem::CreateInstance();
    // A skipped entry leaves a gap in the numbers, since they come from the record's position: if
    // the second of three fails, the list shows 1 and 3.
    if (!entry) continue;
    entry->m_achieveitem->setUrl(record->TipURL);
    entry->NumberId = static_cast<int>(i) + 1;
    entry->mAchievements = record;
    if (data.getAchievementsState(record->Index)) {
      entry->m_wenhao->setVisible(false);
      // Compared with this list's own value, so a mark of the other kind does not show here.
      entry->m_n54->setVisible(data.getAchievementsIsNew(record->Index) == newMark);
      entry->m_achieveitem->setGrayed(false);
      ++done;
    } else {
      entry->m_wenhao->setVisible(!data.getNoAchievementsState(record->Index));
      entry->m_n54->setVisible(false);
      entry->m_achieveitem->setGrayed(true);
    }
    // entryClicked reads this text back to build its event id, so it must stay the bare number.
    entry->m_n56->setText(std::to_string(i + 1));
    list->addItem(entry);
  }
  return done;
}

// Counts again from the saved text, so it has to run after a mark is changed. Each badge appears
// for its own kind but shows the sum: two cleared and one failed marks put "3" on both, while two
// cleared and none failed show "2" on the left and hide the right.
void UI_UIAchievement::updateAllNewNumber() {
  if (isDisposed()) return;
  int cleared = 0, failed = 0;
  if (auto marks = engine::parseJson(Prefs::AchievementsIsNew.get()); marks && marks->is_object()) {
    for (const auto& [key, value] : marks->items()) {
      if (!value.is_number_integer()) continue;
      cleared += value.get<int>() == kNewFromClear ? 1 : 0;
      failed += value.get<int>() == kNewFromLose ? 1 : 0;
    }
  }
  // Both badges show the total of both counts.
  showBadge(m_comRedPointTipLeft, cleared >= 1, cleared + failed);
  showBadge(m_comRedPointTipRight, failed >= 1, cleared + failed);
}

void UI_UIAchievement::itemClearClicked(ui::EventContext& event) { entryClicked(event, "spjhcgcj"); }

void UI_UIAchievement::itemLoseClicked(ui::EventContext& event) { entryClicked(event, "spjhsbcj"); }

// Common path of both lists, which differ only in the event prefix. The entry numbered 3 in the
// cleared list sends "spjhcgcj3". A click whose data is not an achievement entry is ignored.
void UI_UIAchievement::entryClicked(ui::EventContext& event, const char* eventPrefix) {
  if (isDisposed()) return;
  auto entry = std::dynamic_pointer_cast<UI_achieveitem>(event.dataObject());
  if (!entry) return;
  Log::Info(entry->m_achieveitem->url());
  // Must be set before showAchievementDetail, which takes its record from this member.
  m_UI_achieveitem = entry;
  if (umengController::instance) umengController::instance->UmengEvent(eventPrefix + entry->m_n56->text());
  showAchievementDetail();
}

// Opens the popup for the entry chosen last. The saved mark is cleared here rather than when the
// list is shown, so an ending stays new until its detail is opened.
void UI_UIAchievement::showAchievementDetail() {
  if (isDisposed() || !DataController::inst) return;
  if (!m_UI_achieveitem || !m_UI_achieveitem->mAchievements) return;
  // The reference stays valid because m_UI_achieveitem keeps the entry, and with it the record,
  // alive.
  const Achievements& record = *m_UI_achieveitem->mAchievements;
  DataController& data = *DataController::inst;
  m_UI_achieveitem->m_n54->setVisible(false);
  auto detail = UI_UIAchievementDetail::CreateInstance();
  if (!detail) return;
  placeDialog(detail);
  detail->m_lblTitle->setText(data.getLevelName(record.Index));
  detail->m_achieveitem->setUrl(record.TipURL);
  detail->m_txtWinContent->setText(record.Content);
  // The mark the ending had, read before it is cleared.
  detail->m_n44->setVisible(data.getAchievementsIsNew(record.Index) != 0);
  // Only a reached ending has its mark cleared. The badges are counted after the saved value
  // changes, or they would still include this ending.
  if (data.getAchievementsState(record.Index)) {
    data.setAchievementsIsNew(record.Index, 0);
    updateAllNewNumber();
  }
  closeOnClick(detail->m_btnClose, detail);
}

}  // namespace UIVelmora
