#include "desktop/retained_frame.h"

#include <algorithm>
#include <limits>

namespace desktop {
namespace {

// Separate changes are redrawn apart, up to this many areas; more are joined.
constexpr std::size_t kMostAreas = 4;

long long areaOf(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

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
  // Quads came or went: what lies between the common start and the common end differs.
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t start = 0;
  while (start < shorter && before[start] == after[start]) ++start;
  std::size_t end = 0;
  while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end]) ++end;
  for (std::size_t i = start; i < before.size() - end; ++i) add(areas, before[i]);
  for (std::size_t i = start; i < after.size() - end; ++i) add(areas, after[i]);
  return areas;
}

bool RetainedFrame::draw(SDL_Renderer* renderer, std::vector<DrawnQuad>& quads, bool keepsPixels) {
  if (!known_) {
    submitAll(renderer, quads);
  } else {
    const std::vector<SDL_Rect> changed = damage(shown_, quads);
    if (changed.empty()) {
      shown_.swap(quads);
      return false;
    }
    if (keepsPixels) {
      for (const SDL_Rect& area : changed) submitAll(renderer, quads, &area);
    } else {
      submitAll(renderer, quads);
    }
  }
  shown_.swap(quads);
  known_ = true;
  return true;
}

}  // namespace desktop
