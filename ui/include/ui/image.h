// ui::Image: a picture made of look primitives (there is no bitmap art).
#pragma once

#include <optional>

#include "ui/object.h"

namespace ui {

class Image : public Object {
 public:
  Image() : Object(DrawKind::Image) {}
  std::string kindName() const override { return "Image"; }
  // Multiplies the picture's colours; white (no tint) by default.
  Color color() const override { return tint_; }
  void setColor(Color tint) override;

 private:
  Color tint_{255, 255, 255, 255};
};

}  // namespace ui
