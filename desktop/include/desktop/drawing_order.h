// What a canvas drew at each place in the order of a frame's drawing, so that the next frame,
// drawing the same things in the same order, finds each one's kept picture at its place by
// comparing looks, without a lookup by look.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace desktop {

template <class Memo>
class DrawingOrder {
 public:
  // Moves to the next place; the memo kept there when `same` holds for it, else null.
  template <class Same>
  const Memo* next(Same same) {
    place_ = next_++;
    if (place_ == memos_.size() && place_ < kPlaces) memos_.emplace_back();
    return place_ < memos_.size() && memos_[place_].has_value() && same(*memos_[place_]) ? &*memos_[place_]
                                                                                          : nullptr;
  }
  // Keeps `memo` at the current place.
  void keep(Memo memo) {
    if (place_ < memos_.size()) memos_[place_] = std::move(memo);
  }
  // A frame begins at the first place.
  void restart() { next_ = 0; }
  // Forgets every memo: call when a picture one may point to is freed.
  void forget() { memos_.clear(); }

 private:
  // Places remembered; further ones are looked up each frame.
  static constexpr std::size_t kPlaces = 1u << 14;
  std::vector<std::optional<Memo>> memos_;
  std::size_t next_ = 0;
  std::size_t place_ = 0;
};

}  // namespace desktop
