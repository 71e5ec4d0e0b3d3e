// Strict readers of package JSON values: every key is checked, every error
// names where it happened. Private to the package loader.
#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "ui/format/package_data.h"

namespace ui::detail {

using Json = nlohmann::ordered_json;

// Where a value sits: "Screen.json: item "Screen": child "logo": look".
class Where {
 public:
  explicit Where(std::string text) : text_(std::move(text)) {}
  Where operator/(std::string_view part) const { return Where(text_ + ": " + std::string(part)); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Thrown inside the loader only; loadPackage turns it into its error text.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const Where& where, std::string_view message);

std::string inQuotes(std::string_view text);

// A name table for an enum read from text.
template <class E>
using Names = std::initializer_list<std::pair<std::string_view, E>>;

// Reads the members of one JSON object; `finish()` fails on keys never read.
class Fields {
 public:
  Fields(const Json& value, Where where);

  const Where& where() const { return where_; }
  bool has(std::string_view key) const;
  // The raw value, marked as read; null when missing.
  const Json* raw(std::string_view key);
  const Json& required(std::string_view key);

  float number(std::string_view key, float fallback);
  std::optional<float> optionalNumber(std::string_view key);
  int integer(std::string_view key, int fallback);
  bool boolean(std::string_view key, bool fallback);
  std::string text(std::string_view key, std::string fallback = {});
  std::string requiredText(std::string_view key);
  // [a, b]; fallback when missing.
  std::pair<float, float> pair(std::string_view key, std::pair<float, float> fallback);
  Color color(std::string_view key, Color fallback);
  std::optional<Color> optionalColor(std::string_view key);

  template <class E>
  E choice(std::string_view key, Names<E> names, E fallback) {
    const Json* value = raw(key);
    return value ? choiceOf(*value, where_ / key, names) : fallback;
  }

  void finish() const;

 private:
  const Json& value_;
  Where where_;
  std::set<std::string, std::less<>> read_;
};

// A JSON integer that an int holds; anything else fails.
int integerOf(const Json& value, const Where& where);
float numberOf(const Json& value, const Where& where);
std::string textOf(const Json& value, const Where& where);
bool booleanOf(const Json& value, const Where& where);
Color colorOf(const Json& value, const Where& where);
// [a, b], each may be null when `allowNull` (then nullopt).
std::pair<std::optional<float>, std::optional<float>> pairOf(const Json& value, const Where& where,
                                                             bool allowNull);

template <class E>
E choiceOf(const Json& value, const Where& where, Names<E> names) {
  std::string name = textOf(value, where);
  for (const auto& [text, result] : names) {
    if (text == name) return result;
  }
  std::string known;
  for (const auto& entry : names) known += (known.empty() ? "" : ", ") + std::string(entry.first);
  fail(where, "unknown value " + inQuotes(name) + " (expected one of " + known + ")");
}

// Lower-case letters and digits, 4 to 12 characters.
bool isValidId(std::string_view id);
// A C++ identifier: letter or '_' first, then letters, digits, '_'.
bool isIdentifier(std::string_view name);

extern const Names<HAlign> kHAligns;
extern const Names<VAlign> kVAligns;
extern const Names<Ease> kEases;
extern const Names<Overflow> kOverflows;
extern const Names<ScrollDirection> kScrollDirections;

// {"duration", "ease", "delay"} or true for the defaults; reads only those keys
// from `fields` when given (used where a tween block carries more keys).
TweenData tweenOf(Fields& fields);
TweenData tweenOf(const Json& value, const Where& where);

}  // namespace ui::detail
