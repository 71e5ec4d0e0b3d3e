// ui::List: a component whose children are entries laid out in a column, a
// row or a flow; entries are made from the list's default item (as their
// registered class) and a tap on an entry, or on anything inside it, fires
// "onClickItem" with the entry as data.
//
// Overflow "hidden" or "scroll" clips the entries to the list's frame. A
// "scroll" list catches touches in its whole frame and scrolls along the axes
// its scroll setting names and its layout places (a column only vertically, a
// row only horizontally): a finger moved more than Root::kDragThreshold drags
// the content and makes no click; the mouse wheel scrolls kWheelStep per step.
// The scroll position stays within [0, content size - frame size].
#pragma once

#include <memory>
#include <string>

#include "ui/component.h"
#include "ui/format/package_data.h"

namespace ui {

class List : public Component {
 public:
  std::string kindName() const override { return "List"; }

  const std::string& defaultItem() const { return settings_.defaultItem; }
  void setDefaultItem(std::string url) { settings_.defaultItem = std::move(url); }
  const ListData& settings() const { return settings_; }
  void setSettings(ListData settings);

  int numItems() const { return numChildren(); }
  // Adds default entries or removes (and disposes) entries from the end.
  void setNumItems(int count);
  std::shared_ptr<Object> itemAt(int index) const { return getChildAt(index); }
  // A new entry of `url` (default item when empty) added at the end; null when
  // the item cannot be made.
  std::shared_ptr<Object> addItemFromPool(const std::string& url = {});
  void addItem(const std::shared_ptr<Object>& entry) { addChild(entry); }
  // Removes the entry at `index` and disposes it; later entries move up.
  void removeItemAt(int index);
  // Places the entries now (also done after every change).
  void layout();

  int selectedIndex() const;
  int onClickItem(Listener l) { return addEventListener(events::kClickItem, std::move(l)); }

  // ---- scrolling
  static constexpr float kWheelStep = 60;  // list pixels per wheel step
  // Size of the laid-out entries, from the list's origin.
  float contentWidth() const { return contentWidth_; }
  float contentHeight() const { return contentHeight_; }
  float scrollX() const { return scrollX_; }
  float scrollY() const { return scrollY_; }
  // 0 on an axis the list does not scroll.
  float maxScrollX() const;
  float maxScrollY() const;
  // Clamped; moves the entries at once.
  void setScrollPosition(float x, float y);

 protected:
  void handleChildClick(Object& child, EventContext& context) override;
  void onChildrenChanged() override;
  void onSizeChanged(float dw, float dh) override;
  void handleTouchBegin(EventContext& context) override;
  void handleTouchMove(EventContext& context) override;
  void handleTouchEnd(EventContext& context) override;
  void handleMouseWheel(EventContext& context) override;

 private:
  struct ScrollTouch {
    int id = -1;
    bool active = false;     // following a touch
    bool scrolling = false;  // moved past the threshold
    Point start;
    float startX = 0, startY = 0;
  };
  bool scrollsX() const;
  bool scrollsY() const;

  ListData settings_;
  std::weak_ptr<Object> selected_;
  bool layingOut_ = false;
  float contentWidth_ = 0, contentHeight_ = 0;
  float scrollX_ = 0, scrollY_ = 0;
  ScrollTouch touch_;
};

}  // namespace ui
