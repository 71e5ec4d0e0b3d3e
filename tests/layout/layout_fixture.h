// The real game on the virtual clock, with the layout rules applied to what
// is on the root: a screen or dialog, or a level view with its room.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop/text_renderer.h"
#include "layout/ink.h"
#include "layout/rules.h"
#include "levels/level_fixture.h"
#include "shell/records.h"
#include "ui/text_field.h"

class LayoutFixture : public LevelFixture {
 protected:
  layout::Box window() const { return {0, 0, ui::Root::instance().width(), ui::Root::instance().height()}; }

  // Texts readable and every mark inside the window.
  std::vector<layout::Finding> screenFindings(const ui::Object& screen) {
    const auto inks = layout::collectInk(screen, fonts());
    auto findings = readable(inks, screen);
    add(findings, layout::outsideWindow(inks, screen, window()));
    return findings;
  }

  // Texts uncovered, whole and large enough in the window.
  std::vector<layout::Finding> readable(const std::vector<layout::Ink>& inks, const ui::Object& top) {
    auto findings = layout::coveredTexts(inks, top, window());
    add(findings, layout::crowdedTexts(inks, top, window()));
    add(findings, layout::cutTexts(inks, top, window()));
    add(findings, layout::smallTexts(inks, top, window()));
    return findings;
  }

  // The level view as it stands: room texts readable, the room clear of the
  // heads-up display, the heads-up display readable, uncrowded and inside the window.
  std::vector<layout::Finding> levelFindings() {
    auto& view = *controller()->m_UI_LevelCurrentView;
    auto& content = *std::static_pointer_cast<ui::Component>(controller()->m_Content);
    UIVelmora::UI_UILevel& ui = hud();
    const auto roomInks = layout::collectInk(content, fonts());
    auto findings = readable(roomInks, view);
    const std::vector<std::shared_ptr<ui::Object>> parts{ui.m_n14,         ui.m_BackPack, ui.m_BtnPause,
                                                         ui.m_BtnQuestion, ui.m_comTrash, ui.m_BtnLeft,
                                                         ui.m_BtnRight,    ui.m_n17};
    add(findings, layout::underHud(content, roomInks, parts, view, window()));
    const auto hudInks = layout::collectInk(ui, fonts());
    add(findings, readable(hudInks, view));
    add(findings, layout::outsideWindow(hudInks, view, window()));
    // The backpack's frame, its cards, the buttons, the trash can and the stamina panel keep apart.
    const std::vector<std::shared_ptr<ui::Object>> others{ui.m_BtnPause, ui.m_BtnQuestion, ui.m_comTrash,
                                                          ui.m_BtnLeft,  ui.m_BtnRight,    ui.m_n17};
    auto withFrame = others;
    withFrame.push_back(ui.m_BackPack);
    add(findings, layout::crowded(withFrame, view));
    const auto& cards = ui.m_BackPack->children();
    add(findings, layout::crowded(cards, view));
    add(findings, layout::crowded(cards, view, others));
    for (const auto& entry : ui.m_BackPack->children()) {
      if (!layout::boxOf(*entry).within(layout::boxOf(*ui.m_n14)))
        findings.push_back(
            {"outside the backpack bar", layout::pathOf(*entry, view), layout::pathOf(*ui.m_n14, view)});
    }
    return findings;
  }

  // The level view as it would stand on panel `panel` (0 to 2) with the room as
  // it is now, as the arrows would show it; nothing of the game moves.
  std::vector<layout::Finding> levelFindingsOnPanel(int panel) {
    auto& content = *controller()->m_Content;
    UIVelmora::UI_UILevel& ui = hud();
    const float x = content.x();
    const bool left = ui.m_BtnLeft->visible(), right = ui.m_BtnRight->visible();
    content.setX(-window().width() * panel);
    ui.m_BtnLeft->setVisible(panel > 0);
    ui.m_BtnRight->setVisible(panel < 2);
    auto findings = levelFindings();
    content.setX(x);
    ui.m_BtnLeft->setVisible(left);
    ui.m_BtnRight->setVisible(right);
    return findings;
  }

  // Every ending reached and not viewed yet: each achievement entry shows its picture and the new mark.
  void reachEveryEndingAsNew() {
    for (const auto& record : UIVelmora::parseAchievements(game().AchievementsJson)) {
      data().setAchievementsState(record.Index, 1);
      data().setAchievementsIsNew(record.Index, record.Type == "0" ? -1 : 1);
    }
  }

  static void add(std::vector<layout::Finding>& to, std::vector<layout::Finding> more) {
    for (auto& finding : more) to.push_back(std::move(finding));
  }

  desktop::TextRenderer& fonts() {
    if (!fonts_) fonts_ = std::make_unique<desktop::TextRenderer>(ui::defaultFont());
    return *fonts_;
  }

 private:
  std::unique_ptr<desktop::TextRenderer> fonts_;
};
