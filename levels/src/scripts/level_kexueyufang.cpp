// Level kexueyufang: three remedies for the sister (the mask from the open
// cabinet, the medicine shown once the cabinet is closed, the medicine the
// television shows on page 1) and disinfectant on both viruses, in any order,
// clear the level. Tapping a virus fails; the door only opens and closes.
#include "UIVelmora/UI_levelkexueyufang.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_kexueyufang : public LevelScriptOf<UIVelmora::UI_levelkexueyufang> {
 public:
  enum StoryState : std::int32_t { init = 0, jiejiesit = 1, suliaodai = 2 };

  StoryState mStoryState = init;
  // Remedies given to the sister (0 to 3), mirrored in the page of m_jiejiekaixin.
  int sisiterHeart = 0;
  // Viruses sprayed (0 to 2), mirrored in the page of m_bingdufinished.
  int bingdufinishedNum = 0;
  // The remote's counter; the television shows page clickedTimes mod 5.
  int clickedTimes = 2;

 private:
  void bind(Content& content) override {
    content.m_n108->setVisible(false);
    content.m_n124->m_c1->setSelectedIndex(0);
    dropTarget(content.m_n124, &level_kexueyufang::onDropOnTV);
    dropTarget(content.m_n98, &level_kexueyufang::onDropOnJiejie);
    pickable(content.m_n103);
    dropTarget(content.m_n107, &level_kexueyufang::onDropOn_BingDu);
    statefulClick(content.m_n107, &level_kexueyufang::onClickedBingDu);
    dropTarget(content.m_n114, &level_kexueyufang::onDropOn_BingDu);
    statefulClick(content.m_n114, &level_kexueyufang::onClickedBingDu);
    statefulClick(content.m_guizi, &level_kexueyufang::onClickedGuizi);
    content.m_guizi->m_n56->setAlpha(1);
    content.m_guizi->m_c1->setSelectedIndex(1);
    statefulClick(content.m_n125, &level_kexueyufang::onClickedChaTou);
    pickable(content.m_n138);
    pickable(content.m_n139);
    pickable(content.m_n108);
    pickable(content.m_n109);
    content.m_n109->setVisible(false);
    pickable(content.m_n90);
    plainClick(content.m_n86, &level_kexueyufang::onClickedDoor);
  }

  void onClickedGuizi(ui::EventContext&) {
    toggleCabinet(content().m_guizi, [this](bool opened) {
      showChild("n90", opened);
      showChild("n109", !opened);
    });
  }

  void onClickedChaTou(ui::EventContext&) {
    auto& plug = *content().m_n125->m_c1;
    if (plug.selectedIndex() == 0) {
      clickedTimes = 2;
      plug.setSelectedIndex(1);
    } else if (plug.selectedIndex() == 1) {
      plug.setSelectedIndex(0);
      content().m_n124->m_c1->setSelectedIndex(0);
    }
  }

  void onClickedBingDu(ui::EventContext&) { playEnding(content().m_gameOver, -1); }

  void onClickedDoor(ui::EventContext&) {
    auto& door = *content().m_n86;
    if (door.m_c1->selectedIndex() == 0) {
      door.m_open->play();
      door.m_c1->setSelectedIndex(1);
    } else if (door.m_c1->selectedIndex() == 1) {
      door.m_close->play();
      door.m_c1->setSelectedIndex(0);
    }
  }

  void onDropOnJiejie(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 != "n109" && arg1 != "n108" && arg1 != "n90") return;
    m_LevelController->playStoryIndex();
    // The mask shows on her as soon as she has it.
    if (arg1 == "n90") content().m_jiejiedaikouzhao->play();
    ++sisiterHeart;
    content().m_jiejiekaixin->setSelectedIndex(sisiterHeart);
    WinOrNot();
  }

  // The remote on the television changes its page while the plug is in.
  void onDropOnTV(std::string arg1, std::string arg2) {
    if (content().m_n125->m_c1->selectedIndex() == 0) return;
    logDrop(arg1, arg2);
    if (arg1 != "n103") return;
    ++clickedTimes;
    const int page = clickedTimes % 5;
    content().m_n124->m_c1->setSelectedIndex(page);
    showChild("n108", page == 1);
  }

  void onDropOn_BingDu(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 != "n139" && arg1 != "n138") return;
    std::shared_ptr<UIVelmora::UI_bingduComp> virus;
    if (arg2 == "n107") virus = content().m_n107;
    if (arg2 == "n114") virus = content().m_n114;
    // A virus already sprayed takes no second spray: the bottle flies back,
    // so the count stays the number of viruses sprayed.
    if (virus && virus->m_c1->selectedIndex() != 0) return;
    ++bingdufinishedNum;
    content().m_bingdufinished->setSelectedIndex(bingdufinishedNum);
    m_LevelController->playStoryIndex();
    if (!virus) return;
    if (virus == content().m_n107) content().m_t0->stop();
    spray(virus);
  }

  void spray(const std::shared_ptr<UIVelmora::UI_bingduComp>& virus) {
    virus->m_t0->stop();
    virus->m_c1->setSelectedIndex(1);
    std::weak_ptr<UIVelmora::UI_bingduComp> weakVirus = virus;
    virus->m_penwu->play(guarded([this, weakVirus] {
      if (auto sprayed = weakVirus.lock()) sprayed->RemoveUI();
      WinOrNot();
    }));
  }

  // Clears the level once all three remedies are given and both viruses sprayed.
  void WinOrNot() {
    if (sisiterHeart != 3 || content().m_bingdufinished->selectedIndex() != 2) return;
    if (m_LevelController->endingInProgress()) return;
    playEnding(content().m_gameWin, 1);
  }
};

}  // namespace

void addLevel_kexueyufang(engine::GameObject& object) { object.addComponent<level_kexueyufang>(); }

}  // namespace levels
