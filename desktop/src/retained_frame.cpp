#include "desktop/retained_frame.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <span>

namespace desktop {
namespace {

// Separate changes are redrawn apart, up to this many areas; more are joined.
constexpr std::size_t kMostAreas = 8;
// Quads that came, went or changed while others came or went are matched up
// to this many; more are all redrawn, from the first to the last.
constexpr std::size_t kMostUnmatched = 64;

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{0, 0, 0, 0};
  SDL_UnionRect(&a, &b, &both);
  return both;
}

// Adds the pixels `quad` covers to `areas`, joining areas that overlap and, past
// kMostAreas, the two that grow least by it.
void add(std::vector<SDL_Rect>& areas, const DrawnQuad& quad) {
  SDL_Rect covered = coveredPixels(quad);
  if (covered.w <= 0 || covered.h <= 0) return;
  for (auto overlapping = areas.begin(); overlapping != areas.end();) {
    if (SDL_HasIntersection(&*overlapping, &covered)) {
      covered = joined(covered, *overlapping);
      overlapping = areas.erase(overlapping);
    } else {
      ++overlapping;
    }
  }
  areas.push_back(covered);
  if (areas.size() <= kMostAreas) return;
  std::size_t first = 0, second = 1;
  long long growth = std::numeric_limits<long long>::max();
  for (std::size_t i = 0; i < areas.size(); ++i) {
    for (std::size_t j = i + 1; j < areas.size(); ++j) {
      const long long more = areaOf(joined(areas[i], areas[j])) - areaOf(areas[i]) - areaOf(areas[j]);
      if (more < growth) {
        growth = more;
        first = i;
        second = j;
      }
    }
  }
  const SDL_Rect both = joined(areas[first], areas[second]);
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
  areas[first] = both;
}

// How far along `before` the edit paths with d edits reach on each diagonal
// k = x - y (x indexes `before`, y `after`), for |k| <= d + 1.
class Reach {
 public:
  explicit Reach(int most) : most_(most), x_(static_cast<std::size_t>(2 * most + 3), 0) {}
  int& operator[](int k) { return x_[static_cast<std::size_t>(k + most_ + 1)]; }
  // Whether the path to diagonal k with d edits comes down from diagonal
  // k + 1 (adding a quad of `after`) rather than right from k - 1 (dropping one of `before`).
  bool fromAbove(int k, int d) { return k == -d || (k != d && (*this)[k - 1] < (*this)[k + 1]); }

 private:
  int most_;
  std::vector<int> x_;
};

// Adds to `left` the quads of `before` and of `after` that the longest
// order-keeping match of equal quads between them leaves over (Myers's
// shortest edit script); false when that is more than kMostUnmatched.
bool unmatched(std::span<const DrawnQuad> before, std::span<const DrawnQuad> after,
               std::vector<const DrawnQuad*>& left) {
  const int n = static_cast<int>(before.size()), m = static_cast<int>(after.size());
  const int most = static_cast<int>(kMostUnmatched);
  if (std::abs(n - m) > most) return false;
  Reach reach(most);
  std::vector<Reach> trace;  // the reach before each number of edits
  for (int d = 0; d <= most; ++d) {
    trace.push_back(reach);
    for (int k = -d; k <= d; k += 2) {
      int x = reach.fromAbove(k, d) ? reach[k + 1] : reach[k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && before[static_cast<std::size_t>(x)] == after[static_cast<std::size_t>(y)]) {
        ++x;
        ++y;
      }
      reach[k] = x;
      if (x < n || y < m) continue;
      // Back from the end, one edit a step.
      for (int edits = d; edits > 0; --edits) {
        Reach& earlier = trace[static_cast<std::size_t>(edits)];
        const bool down = earlier.fromAbove(x - y, edits);
        const int k0 = x - y + (down ? 1 : -1);
        x = earlier[k0];
        y = x - k0;
        left.push_back(down ? &after[static_cast<std::size_t>(y)] : &before[static_cast<std::size_t>(x)]);
      }
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<SDL_Rect> damage(const std::vector<DrawnQuad>& before, const std::vector<DrawnQuad>& after) {
  std::vector<SDL_Rect> areas;
  if (before.size() == after.size()) {
    // An animation changes its own quads and leaves the others as they were.
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (before[i] == after[i]) continue;
      add(areas, before[i]);
      add(areas, after[i]);
    }
    return areas;
  }
  // Quads came or went: outside the common start and end, the quads that
  // keep their order are unchanged and the others differ.
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t start = 0;
  while (start < shorter && before[start] == after[start]) ++start;
  std::size_t end = 0;
  while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end]) ++end;
  const std::span<const DrawnQuad> betweenBefore(before.data() + start, before.size() - end - start);
  const std::span<const DrawnQuad> betweenAfter(after.data() + start, after.size() - end - start);
  std::vector<const DrawnQuad*> differing;
  if (!unmatched(betweenBefore, betweenAfter, differing)) {
    // Too many changes to match up: all of them differ.
    for (const DrawnQuad& quad : betweenBefore) differing.push_back(&quad);
    for (const DrawnQuad& quad : betweenAfter) differing.push_back(&quad);
  }
  for (const DrawnQuad* quad : differing) add(areas, *quad);
  return areas;
}

bool RetainedFrame::draw(SDL_Renderer* renderer, std::vector<DrawnQuad>& quads, bool keepsPixels,
                         TurnedResampler* resampler) {
  if (!known_) {
    submitAll(renderer, quads, resampler);
  } else {
    const std::vector<SDL_Rect> changed = damage(shown_, quads);
    if (changed.empty()) {
      shown_.swap(quads);
      return false;
    }
    if (keepsPixels) {
      for (const SDL_Rect& area : changed) submitAll(renderer, quads, resampler, &area);
    } else {
      submitAll(renderer, quads, resampler);
    }
  }
  shown_.swap(quads);
  known_ = true;
  return true;
}

}  // namespace desktop
