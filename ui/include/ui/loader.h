// ui::Loader: shows a package item ("ui://" URL: images and whole components
// alike) or keeps a picture address for the renderer, aligned and filled in its box.
#pragma once

#include <memory>
#include <string>

#include "ui/format/package_data.h"
#include "ui/object.h"

namespace ui {

class Loader : public Object {
 public:
  Loader() : Object(DrawKind::Loader) {}
  ~Loader() override;
  std::string kindName() const override { return "Loader"; }

  const std::string& url() const { return settings_.url; }
  // A "ui://" URL creates the item as content (the old content is disposed);
  // any other text is kept as a picture address with no content object.
  void setUrl(const std::string& url);
  std::string icon() const override { return settings_.url; }
  void setIcon(const std::string& url) override { setUrl(url); }
  // The object showing the item, or null; owned by the loader.
  const std::shared_ptr<Object>& content() const { return content_; }

  HAlign align() const { return settings_.align; }
  VAlign verticalAlign() const { return settings_.verticalAlign; }
  void setAlign(HAlign align, VAlign verticalAlign);
  LoaderFill fill() const { return settings_.fill; }
  void setFill(LoaderFill fill);
  bool autoSize() const { return settings_.autoSize; }
  void setAutoSize(bool autoSize);
  const LoaderData& settings() const { return settings_; }
  void setSettings(LoaderData settings);

 protected:
  void onDispose() override;
  void onSizeChanged(float dw, float dh) override;

 private:
  void layoutContent();
  void dropContent();
  LoaderData settings_;
  std::shared_ptr<Object> content_;
  bool layingOut_ = false;
};

}  // namespace ui
