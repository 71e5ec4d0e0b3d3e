// The fields of every package model struct, in one place for both directions of
// the compiled form: `describe(archive, value)` hands each field to `archive(...)`,
// which writes it or reads it back. A field missing here is missing from both.
#pragma once

#include "ui/format/package_data.h"

namespace ui::detail {

// The last value of each enum, so that a reader refuses values beyond it (an enum
// missing here does not compile).
constexpr HAlign lastOf(HAlign) { return HAlign::Right; }
// The parameter has no name because its value is not used: its type alone picks the overload, so
// code holding any VAlign can pass it and get VAlign::Bottom back. Being constexpr, the limit also
// works inside a constant expression.
constexpr VAlign lastOf(VAlign) { return VAlign::Bottom; }
constexpr Ease lastOf(Ease) { return Ease::BounceOut; }
constexpr PrimitiveShape lastOf(PrimitiveShape) { return PrimitiveShape::Text; }
// The limit is the enumerator with the highest number, not a default. When GraphShape gains a
// value after Ellipse, this line has to name the new one, or a reader refuses encodings that hold
// it.
constexpr GraphShape lastOf(GraphShape) { return GraphShape::Ellipse; }
constexpr TextAutoSize lastOf(TextAutoSize) { return TextAutoSize::Shrink; }
constexpr LoaderFill lastOf(LoaderFill) { return LoaderFill::ScaleNoBorder; }
constexpr ListLayout lastOf(ListLayout) { return ListLayout::FlowVertical; }
constexpr Overflow lastOf(Overflow) { return Overflow::Scroll; }
constexpr ScrollDirection lastOf(ScrollDirection) { return ScrollDirection::Both; }
constexpr ButtonMode lastOf(ButtonMode) { return ButtonMode::Radio; }
constexpr DownEffect lastOf(DownEffect) { return DownEffect::Scale; }
constexpr ProgressTitle lastOf(ProgressTitle) { return ProgressTitle::Max; }
// A value inserted before Icon leaves this line right, but if it renumbers the ones after it,
// bytes written earlier still pass the range check and then mean another gear type.
constexpr GearType lastOf(GearType) { return GearType::Icon; }
constexpr RelationType lastOf(RelationType) { return RelationType::Middle; }
constexpr RelationTarget lastOf(RelationTarget) { return RelationTarget::Sibling; }
constexpr TransitionItemType lastOf(TransitionItemType) { return TransitionItemType::Sound; }
constexpr ChildKind lastOf(ChildKind) { return ChildKind::Component; }
// One upper limit tells valid from invalid values only while the enum runs without gaps up to it,
// so ItemKind has to stay dense with Image at its end.
constexpr ItemKind lastOf(ItemKind) { return ItemKind::Image; }

// describe(archive, value) of one struct: all its fields, in order.
#define VELMORA_FIELDS(Type, ...)      \
  template <typename Archive>          \
  void describe(Archive& a, Type& v) { \
    a(__VA_ARGS__);                    \
  }

// This line expands to a template describe(Archive& a, Color& v) whose body is a(v.r, v.g, v.b,
// v.a). The order of the arguments is the order of the fields in the encoding, so swapping two of
// them, or adding one in the middle, changes the meaning of bytes already written. The value is
// taken by non-const reference because a reader fills it in place; a const value does not bind to
// it. Members that are structs, lists or optionals are handed over whole, and the archive has to
// take them apart itself, calling describe again for nested structs such as the children of
// ItemData.
VELMORA_FIELDS(Color, v.r, v.g, v.b, v.a)
VELMORA_FIELDS(Point, v.x, v.y)
VELMORA_FIELDS(TweenData, v.duration, v.ease, v.delay)
VELMORA_FIELDS(Primitive, v.shape, v.x, v.y, v.w, v.h, v.fill, v.lineColor, v.lineWidth, v.radius, v.rotation,
               v.alpha, v.points, v.text, v.size, v.color, v.bold, v.align, v.verticalAlign, v.font)
VELMORA_FIELDS(LookData, v.width, v.height, v.primitives, v.source)
VELMORA_FIELDS(GraphData, v.shape, v.fill, v.lineColor, v.lineWidth, v.radius)
VELMORA_FIELDS(TextData, v.text, v.font, v.fontSize, v.color, v.align, v.verticalAlign, v.bold, v.italic,
               v.singleLine, v.autoSize, v.lineSpacing, v.strokeColor, v.strokeWidth)
VELMORA_FIELDS(LoaderData, v.url, v.align, v.verticalAlign, v.fill, v.shrinkOnly, v.autoSize)
VELMORA_FIELDS(ListEntryData, v.item, v.name, v.title, v.icon)
VELMORA_FIELDS(ListData, v.defaultItem, v.entries, v.layout, v.lineGap, v.columnGap, v.lineCount, v.align,
               v.verticalAlign, v.overflow, v.scroll, v.selectionSingle)
VELMORA_FIELDS(MovieFrame, v.look, v.addDelay)
VELMORA_FIELDS(MovieClipData, v.frames, v.interval, v.repeatDelay, v.swing, v.playing, v.frame)
VELMORA_FIELDS(ControllerActionData, v.controller, v.page)
VELMORA_FIELDS(ButtonData, v.mode, v.title, v.icon, v.selected, v.sound, v.soundVolume, v.downEffect,
               v.downEffectValue, v.click)
VELMORA_FIELDS(SliderData, v.min, v.max, v.value, v.wholeNumbers, v.changeOnClick, v.titleType)
VELMORA_FIELDS(ProgressBarData, v.min, v.max, v.value, v.titleType, v.reverse)
VELMORA_FIELDS(PageData, v.name, v.id)
VELMORA_FIELDS(ControllerData, v.name, v.pages, v.selected)
VELMORA_FIELDS(GearValue, v.x, v.y, v.width, v.height, v.scaleX, v.scaleY, v.alpha, v.color, v.look, v.text,
               v.icon)
VELMORA_FIELDS(GearPage, v.page, v.value)
VELMORA_FIELDS(GearData, v.controller, v.type, v.pages, v.tween)
VELMORA_FIELDS(RelationData, v.target, v.sibling, v.types)
VELMORA_FIELDS(TransitionValue, v.x, v.y, v.width, v.height, v.scaleX, v.scaleY, v.alpha, v.rotation,
               v.visible, v.playing, v.frame)
VELMORA_FIELDS(TransitionItemData, v.time, v.target, v.type, v.value, v.tween, v.end, v.tweenRepeat, v.yoyo,
               v.controller, v.page, v.transition, v.times, v.sound, v.volume, v.label)
VELMORA_FIELDS(TransitionData, v.name, v.autoPlay, v.autoPlayTimes, v.autoPlayDelay, v.items)
VELMORA_FIELDS(ChildData, v.name, v.kind, v.item, v.url, v.itemKind, v.x, v.y, v.width, v.height, v.pivotX,
               v.pivotY, v.pivotAsAnchor, v.scaleX, v.scaleY, v.rotation, v.alpha, v.visible, v.touchable,
               v.grayed, v.draggable, v.sortingOrder, v.group, v.data, v.member, v.look, v.graph, v.text,
               v.loader, v.list, v.movieClip, v.button, v.slider, v.progressBar, v.pages, v.gears,
               v.relations)
VELMORA_FIELDS(ItemData, v.id, v.name, v.kind, v.exported, v.width, v.height, v.pivotX, v.pivotY,
               v.pivotAsAnchor, v.opaque, v.overflow, v.scroll, v.look, v.controllers, v.children,
               v.relations, v.transitions, v.button, v.slider, v.progressBar, v.file)

#undef VELMORA_FIELDS

}  // namespace ui::detail
