// The reader of an item's compiled form on arbitrary bytes: it never crashes;
// what it accepts is exactly one item's encoding, so that writing the item
// again gives the same bytes; and the rounds of the item's transitions have a
// length that is not negative while their times are not.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "item_archive.h"
#include "ui/transition.h"

namespace {

// Times, delays and durations as the package loader admits them: none negative (nor NaN).
bool timesAdmitted(const ui::TransitionData& transition) {
  for (const ui::TransitionItemData& item : transition.items) {
    if (!(item.time >= 0)) return false;
    if (item.tween && !(item.tween->duration >= 0 && item.tween->delay >= 0)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto item = ui::detail::decodeItem(bytes);
  if (!item) return 0;
  if (ui::detail::encodeItem(*item) != bytes) __builtin_trap();
  for (const ui::TransitionData& transition : item->transitions) {
    const float length = ui::Transition(transition).duration();
    if (timesAdmitted(transition) && !(length >= 0)) __builtin_trap();
  }
  return 0;
}
