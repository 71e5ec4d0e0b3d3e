// ui::Graph: a plain shape; a shown graph catches touches even when transparent.
#pragma once

#include "ui/format/package_data.h"
#include "ui/object.h"

namespace ui {

class Graph : public Object {
 public:
  Graph() : Object(DrawKind::Graph) {}
  std::string kindName() const override { return "Graph"; }
  const GraphData& shape() const { return shape_; }
  void setShape(GraphData shape);
  Color color() const override { return shape_.fill; }
  void setColor(Color fill) override;

 private:
  GraphData shape_;
};

}  // namespace ui
