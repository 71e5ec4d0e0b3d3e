// Reads transitions: timelines of keyed items aimed at the component or its children.
#include <tuple>

#include "package_reader.h"

namespace ui::detail {

namespace {

using Type = TransitionItemType;

const Names<Type> kItemTypes = {{"visible", Type::Visible},       {"xy", Type::XY},
                                {"size", Type::Size},             {"scale", Type::Scale},
                                {"alpha", Type::Alpha},           {"rotation", Type::Rotation},
                                {"controller", Type::Controller}, {"transition", Type::Transition},
                                {"animation", Type::Animation},   {"sound", Type::Sound}};

// Decides whether readItem demands a "value" key. The three types left out carry their data in
// keys of their own. A new type that has a value also needs a case in readValue, or it would come
// back with nothing set.
bool hasValue(Type type) { return type != Type::Controller && type != Type::Transition && type != Type::Sound; }

// These are the types whose values are plain numbers and so have steps in between. Visibility and
// animation have a value but cannot be tweened.
bool tweenable(Type type) {
  return type == Type::XY || type == Type::Size || type == Type::Scale || type == Type::Alpha || type == Type::Rotation;
}

// Sets just the members that belong to the type and leaves the others as they start out. It reads
// both an item's "value" and a tween's "end", so the same limits hold for both.
TransitionValue readValue(Type type, const Json& value, const Where& where) {
  TransitionValue result;
  switch (type) {
    case Type::Visible:
      result.visible = booleanOf(value, where);
      break;
    case Type::XY:
      // With true, either half of a pair may come back empty, and it is stored that way. The same
      // goes for size and scale.
      std::tie(result.x, result.y) = pairOf(value, where, true);
      break;
    case Type::Size:
      std::tie(result.width, result.height) = pairOf(value, where, true);
      break;
    case Type::Scale:
      std::tie(result.scaleX, result.scaleY) = pairOf(value, where, true);
      break;
    case Type::Alpha:
      result.alpha = numberOf(value, where);
      if (*result.alpha < 0 || *result.alpha > 1) fail(where, "must be between 0 and 1");
      break;
    case Type::Rotation:
      result.rotation = numberOf(value, where);
      break;
    case Type::Animation: {
      Fields fields(value, where);
      // Each key is looked for first, so that one the package does not mention stays unset and is
      // not filled with a default.
      if (fields.has("playing")) result.playing = fields.boolean("playing", true);
      if (fields.has("frame")) result.frame = fields.integer("frame", -1);
      fields.finish();
      break;
    }
    default:
      break;
  }
  return result;
}

// Needs item.type to be set already, because the type decides both whether a tween is allowed and
// how its end is read. Without a "tween" key the item is left as it is.
void readTween(Fields& fields, TransitionItemData& item) {
  const Json* tween = fields.raw("tween");
  if (!tween) return;
  Where where = fields.where() / "tween";
  if (!tweenable(item.type)) fail(where, "this type of item does not tween");
  Fields tweenFields(*tween, where);
  item.tween = tweenOf(tweenFields);
  // An alpha item that tweens to 1.5 fails here with the same message as one that starts there,
  // but under "end".
  item.end = readValue(item.type, tweenFields.required("end"), where / "end");
  item.tweenRepeat = tweenFields.integer("repeat", 0);
  item.yoyo = tweenFields.boolean("yoyo", false);
  // Here 0 is allowed and is the default, unlike the play counts elsewhere, which refuse 0.
  if (item.tweenRepeat < -1) fail(where / "repeat", "expected -1 (endless) or more");
  tweenFields.finish();
}

// The target child, or null for the component itself; fails when it is missing.
const ChildData* target(const TransitionItemData& item, const std::vector<ChildData>& children, const Where& where) {
  if (item.target.empty()) return nullptr;
  for (const ChildData& child : children) {
    // The pointer leads into the caller's list, so it is good only while that list is unchanged.
    // If two children share a name, the first one is taken.
    if (child.name == item.target) return &child;
  }
  // Nothing is returned after this call, so the function relies on fail not coming back.
  fail(where / "target", "no child " + inQuotes(item.target));
}

// Checks that the controller and page exist on whatever the item is aimed at: the component being
// read when there is no target, otherwise the item that the child is made from.
void checkController(const TransitionItemData& item, const ChildData* child, const ItemContext& context,
                     const Where& where) {
  const ItemData* holder = &context.header;
  if (child) {
    if (child->kind != ChildKind::Component) fail(where / "target", inQuotes(child->name) + " is not a component");
    // The child's item is looked up among the headers, which are complete before any body is read,
    // so the order of items in the package does not matter here.
    holder = child->item.empty() ? nullptr : context.index.byName(child->item);
  }
  if (!holder) return;  // an item of another package
  const ControllerData* controller = findController(*holder, item.controller);
  if (!controller) fail(where / "controller", "no controller " + inQuotes(item.controller) + " in " + inQuotes(holder->name));
  if (findPage(*controller, item.page) < 0) {
    fail(where / "page", "controller " + inQuotes(item.controller) + " has no page " + inQuotes(item.page));
  }
}

void checkTransition(const TransitionItemData& item, const ChildData* child, const ItemContext& context,
                     const Where& where) {
  // Unlike a controller item, this one cannot be aimed at the component itself. The test also has
  // to come before the child is used below.
  if (!child) fail(where / "target", "a transition item names a child component");
  if (child->kind != ChildKind::Component) fail(where / "target", inQuotes(child->name) + " is not a component");
  const ItemData* holder = child->item.empty() ? nullptr : context.index.byName(child->item);
  // When the child's item is not found in this package there is nothing to compare with, and the
  // name is accepted unchecked.
  if (holder && !findTransition(*holder, item.transition)) {
    fail(where / "transition", "no transition " + inQuotes(item.transition) + " in " + inQuotes(holder->name));
  }
}

TransitionItemData readItem(const Json& value, const Where& where, const ItemContext& context,
                            const std::vector<ChildData>& children) {
  Fields fields(value, where);
  TransitionItemData item;
  item.time = fields.number("time", 0);
  if (item.time < 0) fail(where / "time", "must not be negative");
  item.target = fields.text("target");
  // Type and target come before the rest because the value, the tween and the checks in the switch
  // depend on them.
  item.type = choiceOf(fields.required("type"), where / "type", kItemTypes);
  item.label = fields.text("label");
  // Runs for each type, so a sound that names an unknown child fails here, while one that names an
  // existing child fails in its own case below.
  const ChildData* child = target(item, children, where);
  if (hasValue(item.type)) item.value = readValue(item.type, fields.required("value"), where / "value");
  readTween(fields, item);
  switch (item.type) {
    case Type::Controller:
      item.controller = fields.requiredText("controller");
      item.page = fields.requiredText("page");
      checkController(item, child, context, where);
      break;
    case Type::Transition:
      item.transition = fields.requiredText("transition");
      item.times = fields.integer("times", 1);
      // The count is -1 for endless or 1 and up, so 0 and -2 are both refused.
      if (item.times == 0 || item.times < -1) fail(where / "times", "expected -1 (endless) or at least 1");
      checkTransition(item, child, context, where);
      break;
    case Type::Sound:
      if (child) fail(where / "target", "a sound has no target");
      item.sound = fields.requiredText("sound");
      item.volume = fields.number("volume", 1);
      break;
    case Type::Animation:
      // A missing target is refused as well, since the component itself is not a movie clip. The
      // value has been read by now, so a mistake in it is reported first.
      if (!child || child->kind != ChildKind::MovieClip) fail(where / "target", "an animation item names a movie clip");
      break;
    default:
      break;
  }
  fields.finish();
  return item;
}

}  // namespace

// The children have to be read before this is called, since item targets are looked up among them
// by name.
TransitionData readTransition(const Json& value, const Where& where, const ItemContext& context,
                              const std::vector<ChildData>& children) {
  Fields fields(value, where);
  TransitionData transition;
  transition.name = fields.requiredText("name");
  transition.autoPlay = fields.boolean("autoPlay", false);
  transition.autoPlayTimes = fields.integer("autoPlayTimes", 1);
  transition.autoPlayDelay = fields.number("autoPlayDelay", 0);
  // Checked even when autoPlay is false, so a bad count does not stay hidden until someone turns
  // it on.
  if (transition.autoPlayTimes == 0 || transition.autoPlayTimes < -1) {
    fail(where / "autoPlayTimes", "expected -1 (endless) or at least 1");
  }
  if (transition.autoPlayDelay < 0) fail(where / "autoPlayDelay", "must not be negative");
  const Json& items = fields.required("items");
  if (!items.is_array()) fail(where / "items", "expected a list");
  // Items keep the order of the package and are not sorted by time, so a later entry may have an
  // earlier time. An empty list is accepted.
  for (std::size_t i = 0; i < items.size(); ++i) {
    transition.items.push_back(readItem(items[i], where / ("item " + std::to_string(i)), context, children));
  }
  fields.finish();
  return transition;
}

}  // namespace ui::detail
