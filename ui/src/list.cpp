#include "ui/list.h"

#include <algorithm>

#include "ui/packages.h"

namespace ui {

void List::setSettings(ListData settings) {
  if (isDisposed()) return;
  settings_ = std::move(settings);
  layout();
}

void List::setNumItems(int count) {
  if (isDisposed()) return;
  count = std::max(count, 0);
  while (numItems() < count) {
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

int List::selectedIndex() const {
  auto selected = selected_.lock();
  return selected ? getChildIndex(*selected) : -1;
}

void List::handleChildClick(Object& child, EventContext& context) {
  auto entry = child.shared_from_this();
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
  if (layingOut_ || isDisposed()) return;
  layingOut_ = true;
  const auto& s = settings_;
  float x = 0, y = 0, lineSize = 0;
  int inLine = 0;
  for (auto& entry : children()) {
    switch (s.layout) {
      case ListLayout::Column:
        entry->setPosition(entry->x(), y);
        y += entry->height() + s.lineGap;
        break;
      case ListLayout::Row:
        entry->setPosition(x, entry->y());
        x += entry->width() + s.columnGap;
        break;
      case ListLayout::FlowHorizontal: {
        const bool full = s.lineCount > 0 ? inLine == s.lineCount
                                          : inLine > 0 && x + entry->width() > width();
        if (full) {
          x = 0;
          y += lineSize + s.lineGap;
          lineSize = 0;
          inLine = 0;
        }
        entry->setPosition(x, y);
        x += entry->width() + s.columnGap;
        lineSize = std::max(lineSize, entry->height());
        ++inLine;
        break;
      }
      case ListLayout::FlowVertical: {
        const bool full = s.lineCount > 0 ? inLine == s.lineCount
                                          : inLine > 0 && y + entry->height() > height();
        if (full) {
          y = 0;
          x += lineSize + s.columnGap;
          lineSize = 0;
          inLine = 0;
        }
        entry->setPosition(x, y);
        y += entry->height() + s.lineGap;
        lineSize = std::max(lineSize, entry->width());
        ++inLine;
        break;
      }
    }
  }
  layingOut_ = false;
}

}  // namespace ui
