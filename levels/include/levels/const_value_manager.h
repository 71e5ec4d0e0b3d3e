// ConstValueManager: the held item, the backpack entry being dragged or the
// last one dragged. One instance for the whole run, never reset.
#pragma once

#include <memory>
#include <string>

#include "ui/object.h"

namespace levels {

class ConstValueManager {
 public:
  // Created on first use; lives until the end of the process.
  static ConstValueManager& inst();

  // Disposed once it left the backpack; the reference keeps it readable (class, scale).
  std::shared_ptr<ui::Object> clickItem2Data;
  std::string clickItem2DataTypeString;  // package item name
  std::string clickItem2DataNameString;  // element name of the prop it came from
};

}  // namespace levels
