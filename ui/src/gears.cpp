// Page-dependent settings: each gear holds a value per listed page and the
// object's own value for the other pages.
#include <algorithm>

#include "object_extras.h"
#include "ticker.h"
#include "ui/component.h"
#include "ui/controller.h"

namespace ui::detail {

// Fills only the fields that belong to `type`; the others stay empty, which applyAtOnce and
// applyBlend treat as nothing to set. Visible has no value at all, since its page list alone
// decides.
GearValue currentGearValue(const Object& object, GearType type) {
  GearValue v;
  switch (type) {
    case GearType::Visible: break;
    case GearType::XY: v.x = object.x(); v.y = object.y(); break;
    case GearType::Size:
      v.width = object.width(); v.height = object.height();
      v.scaleX = object.scaleX(); v.scaleY = object.scaleY();
      break;
    case GearType::Alpha: v.alpha = object.alpha(); break;
    case GearType::Color: v.color = object.color(); break;
    case GearType::Look:
      if (object.look()) v.look = *object.look();
      break;
    case GearType::Text: v.text = object.text(); break;
    case GearType::Icon: v.icon = object.icon(); break;
  }
  return v;
}

namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }

std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
  // Adding 0.5 before the cast rounds to the nearest value: 0 to 255 at t 0.5 gives 127.5 and ends
  // as 128. The clamp matters when t leaves 0 to 1, as an overshooting ease can make it: t 1.1
  // would give 281, which does not fit a byte.
  return static_cast<std::uint8_t>(std::clamp(lerp(a, b, t) + 0.5f, 0.0f, 255.0f));
}

// Sets the tweenable part of `to` at fraction t from `from`.
void applyBlend(Object& object, GearType type, const GearValue& from, const GearValue& to, float t) {
  // A field missing from a value is replaced by what the object has at that moment, so a field
  // missing from both stays as it is.
  switch (type) {
    case GearType::XY:
      object.setPosition(lerp(from.x.value_or(object.x()), to.x.value_or(object.x()), t),
                         lerp(from.y.value_or(object.y()), to.y.value_or(object.y()), t));
      break;
    case GearType::Size:
      object.setSize(lerp(from.width.value_or(object.width()), to.width.value_or(object.width()), t),
                     lerp(from.height.value_or(object.height()), to.height.value_or(object.height()), t));
      object.setScale(lerp(from.scaleX.value_or(object.scaleX()), to.scaleX.value_or(object.scaleX()), t),
                      lerp(from.scaleY.value_or(object.scaleY()), to.scaleY.value_or(object.scaleY()), t));
      break;
    case GearType::Alpha:
      object.setAlpha(lerp(from.alpha.value_or(object.alpha()), to.alpha.value_or(object.alpha()), t));
      break;
    case GearType::Color:
      // Without a target colour the object keeps its own; without a starting one the blend begins
      // at the target.
      if (to.color) {
        const Color a = from.color.value_or(*to.color), b = *to.color;
        object.setColor({lerpByte(a.r, b.r, t), lerpByte(a.g, b.g, t), lerpByte(a.b, b.b, t),
                         lerpByte(a.a, b.a, t)});
      }
      break;
    default: break;
  }
}

void applyVisibleGear(Object& object, Gear& gear, const std::string& page) {
  // `gear` has to be the entry stored in the object's extras, not a copy, because the loop below
  // reads the flag from there.
  gear.shown = std::any_of(gear.data.pages.begin(), gear.data.pages.end(),
                           [&page](const GearPage& p) { return p.page == page; });
  bool shown = true;
  // All Visible gears have to agree: if one lists its controller's current page and another does
  // not, the object is hidden.
  for (const auto& g : ObjectExtras::of(object).gears) {
    if (g.data.type == GearType::Visible && !g.shown) shown = false;
  }
  ObjectExtras::setGearVisible(object, shown);
}

// Sets what cannot be tweened, and everything when t is 1.
void applyAtOnce(Object& object, GearType type, const GearValue& value) {
  switch (type) {
    case GearType::Look:
      if (value.look) object.setLook(*value.look);
      break;
    case GearType::Text:
      if (value.text) object.setText(*value.text);
      break;
    case GearType::Icon:
      if (value.icon) object.setIcon(*value.icon);
      break;
    // With the same value at both ends and t at 1, applyBlend sets exactly that value, so the
    // tweenable types need no second set of setters.
    default: applyBlend(object, type, value, value, 1); break;
  }
}

}  // namespace

// Brings one gear in line with its controller's selected page. A Visible gear is settled first, as
// it has no values; the others take the listed page's value or the object's own and either set it
// at once or start a tween towards it. Nothing happens if the controller is gone or the object is
// disposed.
void applyGear(Object& object, Gear& gear, bool tween) {
  auto controller = gear.controller.lock();
  if (!controller || object.isDisposed()) return;
  const std::string page = controller->selectedPage();
  if (gear.data.type == GearType::Visible) {
    applyVisibleGear(object, gear, page);
    return;
  }
  auto listed = std::find_if(gear.data.pages.begin(), gear.data.pages.end(),
                             [&page](const GearPage& p) { return p.page == page; });
  const GearValue target = listed != gear.data.pages.end() ? listed->value : gear.own;
  auto& ticker = Ticker::instance();
  // An unfinished tween of this gear is stopped on both paths below; otherwise it would go on
  // overwriting the new value.
  ticker.remove(gear.tween);
  gear.tween = 0;
  const bool tweenable = gear.data.type == GearType::XY || gear.data.type == GearType::Size ||
                         gear.data.type == GearType::Alpha || gear.data.type == GearType::Color;
  // A duration of zero or less counts as no tween, and the delay is then dropped too.
  if (!tween || !tweenable || !gear.data.tween || gear.data.tween->duration <= 0) {
    applyAtOnce(object, gear.data.type, target);
    return;
  }
  // Starts from where the object is now, so a change of page in mid-tween does not jump: alpha
  // stopped at 0.4 on its way to 1 goes back from 0.4.
  const GearValue from = currentGearValue(object, gear.data.type);
  const GearType type = gear.data.type;
  std::weak_ptr<Object> weak = object.weak_from_this();
  const TweenData& t = *gear.data.tween;
  // The callback has its own copies of type, from and target, since the gear may change before it
  // runs, and it holds the object weakly so that the capture does not prolong its life.
  gear.tween = startTween(object.shared_from_this(), t.delay, t.duration, t.ease,
                          [weak, type, from, target](float k) {
                            if (auto o = weak.lock()) applyBlend(*o, type, from, target, k);
                          });
}

}  // namespace ui::detail
