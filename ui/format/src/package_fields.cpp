// Strict readers of package JSON values.
#include "package_fields.h"

#include <cctype>
#include <cstdint>
#include <limits>

namespace ui::detail {

// Does not return, and callers build on that: they use a pointer or an optional right after the
// check that would have failed.
void fail(const Where& where, std::string_view message) {
  throw LoadError(where.text() + ": " + std::string(message));
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

namespace {

std::string typeName(const Json& value) { return value.type_name(); }

// Returns -1 for a character that is not a hex digit, which cannot be mistaken for a digit's value
// of 0 to 15.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Keeps a reference to the JSON value, which therefore has to outlive this reader. The error uses
// where_, because the parameter has already been moved from.
Fields::Fields(const Json& value, Where where) : value_(value), where_(std::move(where)) {
  if (!value_.is_object()) fail(where_, "expected an object, found " + typeName(value_));
}

// A question only: the key is not marked as read, so finish() still complains unless something
// fetches it.
bool Fields::has(std::string_view key) const { return value_.contains(key); }

// Every typed getter goes through here, which is how finish() learns what was used. A key written
// with a JSON null counts as present: the pointer returned is not null, and the typed getters then
// fail on the type instead of using their fallback.
const Json* Fields::raw(std::string_view key) {
  auto it = value_.find(key);
  if (it == value_.end()) return nullptr;
  read_.emplace(key);
  return &*it;
}

const Json& Fields::required(std::string_view key) {
  const Json* value = raw(key);
  if (!value) fail(where_, "missing " + inQuotes(key));
  return *value;
}

float Fields::number(std::string_view key, float fallback) {
  return optionalNumber(key).value_or(fallback);
}

std::optional<float> Fields::optionalNumber(std::string_view key) {
  const Json* value = raw(key);
  if (!value) return std::nullopt;
  return numberOf(*value, where_ / key);
}

int Fields::integer(std::string_view key, int fallback) {
  const Json* value = raw(key);
  return value ? integerOf(*value, where_ / key) : fallback;
}

bool Fields::boolean(std::string_view key, bool fallback) {
  const Json* value = raw(key);
  return value ? booleanOf(*value, where_ / key) : fallback;
}

std::string Fields::text(std::string_view key, std::string fallback) {
  const Json* value = raw(key);
  return value ? textOf(*value, where_ / key) : fallback;
}

// Stricter than text(): the key must exist and its text must not be empty.
std::string Fields::requiredText(std::string_view key) {
  std::string result = textOf(required(key), where_ / key);
  if (result.empty()) fail(where_ / key, "must not be empty");
  return result;
}

std::pair<float, float> Fields::pair(std::string_view key, std::pair<float, float> fallback) {
  const Json* value = raw(key);
  if (!value) return fallback;
  // With nulls not allowed, pairOf either fails or fills both halves, so both can be dereferenced.
  auto [a, b] = pairOf(*value, where_ / key, false);
  return {*a, *b};
}

Color Fields::color(std::string_view key, Color fallback) {
  return optionalColor(key).value_or(fallback);
}

std::optional<Color> Fields::optionalColor(std::string_view key) {
  const Json* value = raw(key);
  if (!value) return std::nullopt;
  return colorOf(*value, where_ / key);
}

// Call it after all the getters. It stops at the first key that was never fetched, which is how a
// misspelt optional key is caught instead of quietly giving the fallback.
void Fields::finish() const {
  for (auto it = value_.begin(); it != value_.end(); ++it) {
    if (!read_.contains(it.key())) fail(where_, "unknown key " + inQuotes(it.key()));
  }
}

int integerOf(const Json& value, const Where& where) {
  // A number written with a fraction, even 2.0, is stored as floating point and is refused.
  if (!value.is_number_integer()) fail(where, "expected an integer, found " + value.dump());
  using Limits = std::numeric_limits<int>;
  // Unsigned values are compared as 64-bit unsigned numbers, because reading them as signed first
  // could wrap: 18446744073709551615 would turn into -1 and seem to fit. With a 32-bit int,
  // 3000000000 is refused here and 2147483647 passes.
  const bool fits =
      value.is_number_unsigned()
          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max())
          : value.get<std::int64_t>() >= Limits::min() && value.get<std::int64_t>() <= Limits::max();
  if (!fits) {
    fail(where, "expected an integer from " + std::to_string(Limits::min()) + " to " +
                    std::to_string(Limits::max()) + ", found " + value.dump());
  }
  return static_cast<int>(value.get<std::int64_t>());
}

float numberOf(const Json& value, const Where& where) {
  if (!value.is_number()) fail(where, "expected a number, found " + value.dump());
  return value.get<float>();
}

std::string textOf(const Json& value, const Where& where) {
  if (!value.is_string()) fail(where, "expected a text, found " + value.dump());
  return value.get<std::string>();
}

bool booleanOf(const Json& value, const Where& where) {
  if (!value.is_boolean()) fail(where, "expected true or false, found " + value.dump());
  return value.get<bool>();
}

Color colorOf(const Json& value, const Where& where) {
  std::string text = textOf(value, where);
  // The lengths 7 and 9 leave an even number of characters after '#', so the loop below can read
  // them in pairs without running past the end.
  bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#';
  // Alpha starts at 255, so the short form is opaque.
  std::uint8_t channels[4] = {0, 0, 0, 255};
  for (std::size_t i = 1; shapeOk && i < text.size(); i += 2) {
    int high = hexDigit(text[i]);
    int low = hexDigit(text[i + 1]);
    if (high < 0 || low < 0) {
      shapeOk = false;
      break;
    }
    // Positions 1, 3, 5 and 7 halve to channels 0, 1, 2 and 3. "#ff8000" gives 255, 128, 0 and
    // keeps alpha 255; in "#ff800080" the last pair sets alpha to 128.
    channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
  }
  if (!shapeOk) fail(where, "bad colour " + inQuotes(text) + " (expected #rrggbb or #rrggbbaa)");
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::pair<std::optional<float>, std::optional<float>> pairOf(const Json& value, const Where& where,
                                                             bool allowNull) {
  // The length is checked before the elements are touched, so a list of one or three is refused
  // whole.
  if (!value.is_array() || value.size() != 2) fail(where, "expected [a, b], found " + value.dump());
  auto element = [&](const Json& entry) -> std::optional<float> {
    // Without allowNull a null goes on to numberOf and fails there as not being a number.
    if (allowNull && entry.is_null()) return std::nullopt;
    return numberOf(entry, where);
  };
  return {element(value[0]), element(value[1])};
}

bool isValidId(std::string_view id) {
  if (id.size() < 4 || id.size() > 12) return false;
  for (char c : id) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

bool isIdentifier(std::string_view name) {
  // std::isdigit needs a value that fits unsigned char, and a plain char may be negative for bytes
  // above 127, hence the cast. Such bytes then fail the loop below, which accepts ASCII only.
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

// A const at namespace scope would normally be private to its source file; the extern declarations
// in the header make these tables visible to the other readers. Adding an enum value needs an
// entry here before JSON can name it.
const Names<HAlign> kHAligns = {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}};
const Names<VAlign> kVAligns = {{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}};
const Names<Ease> kEases = {
    {"linear", Ease::Linear},       {"sineIn", Ease::SineIn},       {"sineOut", Ease::SineOut},
    {"sineInOut", Ease::SineInOut}, {"quadIn", Ease::QuadIn},       {"quadOut", Ease::QuadOut},
    {"quadInOut", Ease::QuadInOut}, {"cubicIn", Ease::CubicIn},     {"cubicOut", Ease::CubicOut},
    {"cubicInOut", Ease::CubicInOut}, {"backIn", Ease::BackIn},     {"backOut", Ease::BackOut},
    {"backInOut", Ease::BackInOut}, {"elasticOut", Ease::ElasticOut}, {"bounceOut", Ease::BounceOut},
};
const Names<Overflow> kOverflows = {
    {"visible", Overflow::Visible}, {"hidden", Overflow::Hidden}, {"scroll", Overflow::Scroll}};
const Names<ScrollDirection> kScrollDirections = {
    {"vertical", ScrollDirection::Vertical},
    {"horizontal", ScrollDirection::Horizontal},
    {"both", ScrollDirection::Both}};

// Missing keys keep the values of a default TweenData. It does not call finish(), because the
// caller's object may hold further keys; the caller has to do that.
TweenData tweenOf(Fields& fields) {
  TweenData tween;
  tween.duration = fields.number("duration", tween.duration);
  tween.ease = fields.choice("ease", kEases, tween.ease);
  tween.delay = fields.number("delay", tween.delay);
  if (tween.duration < 0 || tween.delay < 0) fail(fields.where(), "duration and delay must not be negative");
  return tween;
}

TweenData tweenOf(const Json& value, const Where& where) {
  // A plain true stands for a tween with default settings, and false is an error. Anything else
  // has to be an object, which the Fields constructor enforces.
  if (value.is_boolean()) {
    if (!value.get<bool>()) fail(where, "write no tween instead of false");
    return TweenData{};
  }
  Fields fields(value, where);
  TweenData tween = tweenOf(fields);
  // Here the object holds nothing but the tween, so leftover keys are errors.
  fields.finish();
  return tween;
}

}  // namespace ui::detail
