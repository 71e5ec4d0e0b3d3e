// Plain values that the package model and the toolkit's objects share: points,
// colours, alignments, easing curves and the kinds of relations.
#pragma once

#include <cstdint>

namespace ui {

// "#rrggbb" or "#rrggbbaa" in the files.
struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;
  friend bool operator==(const Color&, const Color&) = default;
};

struct Point {
  float x = 0;
  float y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// Easing curves of tweens; "linear", "quadIn", "quadOut", ... in the files.
enum class Ease {
  Linear,
  SineIn, SineOut, SineInOut,
  QuadIn, QuadOut, QuadInOut,
  CubicIn, CubicOut, CubicInOut,
  BackIn, BackOut, BackInOut,
  ElasticOut,
  BounceOut,
};

enum class RelationType {
  Width,   // keep the width difference to the target
  Height,
  Size,    // both
  Left,    // keep the distance to the target's left edge
  Right,   // ... right edge
  Center,  // ... horizontal centre
  Top,
  Bottom,
  Middle,  // ... vertical centre
};

enum class RelationTarget { Parent, Root, Sibling };

}  // namespace ui
