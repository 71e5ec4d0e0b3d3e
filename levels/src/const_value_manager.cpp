#include "levels/const_value_manager.h"

namespace levels {

ConstValueManager& ConstValueManager::inst() {
  // Never destroyed: the held item stays readable until the process ends.
  static ConstValueManager* instance = new ConstValueManager();
  return *instance;
}

}  // namespace levels
