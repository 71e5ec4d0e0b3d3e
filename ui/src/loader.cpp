#include "ui/loader.h"

#include <algorithm>

#include "ui/component.h"
#include "ui/packages.h"

namespace ui {

Loader::~Loader() {
  // Content may outlive the loader through other references and must not keep a dangling holder.
  if (content_) content_->holder_ = nullptr;
}

void Loader::setUrl(const std::string& url) {
  if (isDisposed() || url == settings_.url) return;
  settings_.url = url;
  dropContent();
  if (url.rfind("ui://", 0) == 0) {
    content_ = Packages::createObjectFromURL(url);
    if (content_) {
      content_->removeFromParent();
      content_->holder_ = this;
      // With the pivot at the corner, scaling leaves the top left where setPosition puts it.
      content_->setPivot(0, 0, false);
    }
  }
  layoutContent();
}

void Loader::dropContent() {
  if (!content_) return;
  auto old = std::move(content_);
  content_ = nullptr;
  old->holder_ = nullptr;
  old->dispose();
}

void Loader::setAlign(HAlign align, VAlign verticalAlign) {
  if (isDisposed()) return;
  settings_.align = align;
  settings_.verticalAlign = verticalAlign;
  layoutContent();
}

void Loader::setFill(LoaderFill fill) {
  if (isDisposed()) return;
  settings_.fill = fill;
  layoutContent();
}

void Loader::setAutoSize(bool autoSize) {
  if (isDisposed()) return;
  settings_.autoSize = autoSize;
  layoutContent();
}

void Loader::setSettings(LoaderData settings) {
  if (isDisposed()) return;
  const std::string url = settings.url;
  // Keeps the old URL in place for now; setUrl would otherwise see no change and return early.
  settings.url = settings_.url;
  settings_ = std::move(settings);
  if (url != settings_.url) {
    setUrl(url);
  } else {
    layoutContent();
  }
}

void Loader::onSizeChanged(float, float) { layoutContent(); }

void Loader::layoutContent() {
  // setSize below comes back here through onSizeChanged; the flag stops that.
  if (!content_ || layingOut_) return;
  layingOut_ = true;
  const float cw = content_->width(), ch = content_->height();
  if (settings_.autoSize) {
    setSize(cw, ch, true);
  }
  float sx = 1, sy = 1;
  if (!settings_.autoSize && cw > 0 && ch > 0) {
    // A 200x100 loader with 100x100 content has fx 2 and fy 1: Scale takes 1, ScaleNoBorder 2.
    const float fx = width() / cw, fy = height() / ch;
    switch (settings_.fill) {
      case LoaderFill::None: break;
      case LoaderFill::Scale: sx = sy = std::min(fx, fy); break;
      case LoaderFill::ScaleMatchHeight: sx = sy = fy; break;
      case LoaderFill::ScaleMatchWidth: sx = sy = fx; break;
      case LoaderFill::ScaleFree: sx = fx; sy = fy; break;
      case LoaderFill::ScaleNoBorder: sx = sy = std::max(fx, fy); break;
    }
    if (settings_.shrinkOnly) {
      sx = std::min(sx, 1.0f);
      sy = std::min(sy, 1.0f);
    }
  }
  content_->setScale(sx, sy);
  // Negative when the content overflows: 100 high content scaled by 2 in a 100 high box leaves
  // -100, and Middle puts it at -50.
  const float freeX = width() - cw * sx, freeY = height() - ch * sy;
  const float ax = settings_.align == HAlign::Left ? 0 : settings_.align == HAlign::Center ? 0.5f : 1;
  const float ay = settings_.verticalAlign == VAlign::Top ? 0 : settings_.verticalAlign == VAlign::Middle ? 0.5f : 1;
  content_->setPosition(freeX * ax, freeY * ay);
  layingOut_ = false;
}

void Loader::onDispose() { dropContent(); }

}  // namespace ui
