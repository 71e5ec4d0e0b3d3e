/*
 * Places a list's entries in a column, a row or wrapped lines, adds and removes entries to reach a
 * count, and turns a click on an entry into an event of the list. Changes of settings, children or
 * size end in layout(), which works out the places, measures the content, limits the scroll
 * position to it and only then moves the children.
 */
#include "ui/list.h"

#include <algorithm>
#include <vector>

#include "ui/packages.h"

namespace ui {

void List::setSettings(ListData settings) {
  if (isDisposed()) return;
  settings_ = std::move(settings);
  setClipsChildren(settings_.overflow != Overflow::Visible);
  setOpaque(settings_.overflow == Overflow::Scroll);
  layout();
}

void List::setNumItems(int count) {
  if (isDisposed()) return;
  count = std::max(count, 0);
  while (numItems() < count) {
    // A failed creation adds nothing, so going on would never reach the count.
    if (!addItemFromPool()) break;
  }
  while (numItems() > count) removeItemAt(numItems() - 1);
}

std::shared_ptr<Object> List::addItemFromPool(const std::string& url) {
  if (isDisposed()) return nullptr;
  auto entry = Packages::createObjectFromURL(url.empty() ? settings_.defaultItem : url);
  if (entry) addChild(entry);
  return entry;
}

void List::removeItemAt(int index) {
  auto entry = removeChildAt(index);
  entry->dispose();
}

// The selection is held weakly: -1 means none was made or the entry is gone.
int List::selectedIndex() const {
  auto selected = selected_.lock();
  return selected ? getChildIndex(*selected) : -1;
}

void List::handleChildClick(Object& child, EventContext& context) {
  auto entry = child.shared_from_this();
  // Set before the event goes out, so listeners already see the new selectedIndex().
  if (settings_.selectionSingle) selected_ = entry;
  EventContext item;
  item.type = events::kClickItem;
  item.initiator = context.initiator;
  item.touchId = context.touchId;
  item.inputPosition = context.inputPosition;
  item.data = entry;
  dispatchEvent(item);
}

void List::onChildrenChanged() { layout(); }

void List::onSizeChanged(float dw, float dh) {
  Component::onSizeChanged(dw, dh);
  layout();
}

void List::layout() {
  // A call that arrives during a pass is dropped, not nested.
  if (layingOut_ || isDisposed()) return;
  layingOut_ = true;
  const auto& s = settings_;
  // Places in content coordinates; an axis the layout does not place keeps the entry's own value.
  std::vector<Point> places;
  places.reserve(children().size());
  float x = 0, y = 0, lineSize = 0;
  int inLine = 0;
  for (auto& entry : children()) {
    switch (s.layout) {
      case ListLayout::Column:
        places.push_back({entry->x(), y});
        y += entry->height() + s.lineGap;
        break;
      case ListLayout::Row:
        places.push_back({x, entry->y()});
        x += entry->width() + s.columnGap;
        break;
      case ListLayout::FlowHorizontal: {
        // With width 100, entries 40 wide and a gap of 10, x runs 0, 50, 100; the third would end
        // at 140 and wraps. inLine > 0 lets an entry wider than the list stay on an empty line
        // instead of leaving a blank one above it.
        const bool full = s.lineCount > 0 ? inLine == s.lineCount
                                          : inLine > 0 && x + entry->width() > width();
        if (full) {
          x = 0;
          y += lineSize + s.lineGap;
          lineSize = 0;
          inLine = 0;
        }
        places.push_back({x, y});
        x += entry->width() + s.columnGap;
        lineSize = std::max(lineSize, entry->height());
        ++inLine;
        break;
      }
      case ListLayout::FlowVertical: {
        // As above with the axes swapped: lineGap separates entries and columnGap the lines.
        const bool full = s.lineCount > 0 ? inLine == s.lineCount
                                          : inLine > 0 && y + entry->height() > height();
        if (full) {
          y = 0;
          x += lineSize + s.columnGap;
          lineSize = 0;
          inLine = 0;
        }
        places.push_back({x, y});
        y += entry->height() + s.lineGap;
        lineSize = std::max(lineSize, entry->width());
        ++inLine;
        break;
      }
    }
  }
  // Measured from far edges, so the gap after the last entry does not count: two entries 20 high
  // with a gap of 5 give 45, not 50.
  contentWidth_ = contentHeight_ = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    contentWidth_ = std::max(contentWidth_, places[i].x + children()[i]->width());
    contentHeight_ = std::max(contentHeight_, places[i].y + children()[i]->height());
  }
  // Zero on an axis the list does not scroll.
  scrollX_ = std::clamp(scrollX_, 0.0f, maxScrollX());
  // The limits depend on the content size just measured, so a list whose content shrank is
  // scrolled back before its entries are placed.
  scrollY_ = std::clamp(scrollY_, 0.0f, maxScrollY());
  for (std::size_t i = 0; i < places.size(); ++i) {
    children()[i]->setPosition(places[i].x - scrollX_, places[i].y - scrollY_);
  }
  layingOut_ = false;
}

}  // namespace ui
