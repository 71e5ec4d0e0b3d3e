// An entry of the achievement lists: the generated form with the entry's position and record.
#pragma once

#include <memory>

#include "UIVelmora/UI_achieveitemForm.h"
#include "ui/class_binding.h"
#include "ui_package/achievements_record.h"

namespace UIVelmora {

class UI_achieveitem : public UI_achieveitemForm {
 public:
  static std::shared_ptr<UI_achieveitem> CreateInstance() {
    return ui::createInstance<UI_achieveitem>("UIVelmora", "achieveitem");
  }

  // The entry's 1-based position in its list; 0 until the achievements screen sets it.
  int NumberId = 0;
  // The record the entry shows, shared with the screen's lists; none until set.
  std::shared_ptr<Achievements> mAchievements;
};

}  // namespace UIVelmora
