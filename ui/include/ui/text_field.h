// ui::TextField: UTF-8 text with its font settings, and the global default font.
#pragma once

#include <string>

#include "ui/format/package_data.h"
#include "ui/object.h"

namespace ui {

// The font used where the package names none.
void setDefaultFont(std::string name);
const std::string& defaultFont();

class TextField : public Object {
 public:
  TextField() : Object(DrawKind::Text) {}
  std::string kindName() const override { return "TextField"; }
  std::string text() const override { return format_.text; }
  void setText(const std::string& text) override;
  Color color() const override { return format_.color; }
  void setColor(Color color) override;
  float fontSize() const { return format_.fontSize; }
  void setFontSize(float size);
  // The package's font, or the default font when it names none.
  const std::string& fontName() const;
  const TextData& format() const { return format_; }
  void setFormat(TextData format);

 private:
  TextData format_;
};

}  // namespace ui
