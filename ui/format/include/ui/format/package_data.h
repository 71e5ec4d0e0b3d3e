// The in-memory model of a UI package: items, their page selectors, children,
// page-dependent settings, relations, transitions and looks (docs/ui-package-format.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/format/basic_types.h"
#include "ui/format/look.h"

namespace ui {

struct TweenData {
  float duration = 0.3f;  // seconds
  Ease ease = Ease::QuadOut;
  float delay = 0;        // seconds
  friend bool operator==(const TweenData&, const TweenData&) = default;
};

// --- Per-kind settings ---

enum class GraphShape { Empty, Rect, Ellipse };

struct GraphData {
  GraphShape shape = GraphShape::Rect;
  Color fill{255, 255, 255, 255};
  std::optional<Color> lineColor;
  float lineWidth = 0;
  float radius = 0;  // rect corner radius
  friend bool operator==(const GraphData&, const GraphData&) = default;
};

enum class TextAutoSize { None, Both, Height, Shrink };

struct TextData {
  std::string text;
  std::string font;  // empty: the default font
  float fontSize = 24;
  Color color{0, 0, 0, 255};
  HAlign align = HAlign::Left;
  VAlign verticalAlign = VAlign::Top;
  bool bold = false;
  bool italic = false;
  bool singleLine = false;
  TextAutoSize autoSize = TextAutoSize::Both;
  float lineSpacing = 3;
  std::optional<Color> strokeColor;
  float strokeWidth = 0;
  friend bool operator==(const TextData&, const TextData&) = default;
};

enum class LoaderFill { None, Scale, ScaleMatchHeight, ScaleMatchWidth, ScaleFree, ScaleNoBorder };

struct LoaderData {
  std::string url;  // "ui://<packageId><itemId>" or "ui://<Package>/<Item>", or empty
  HAlign align = HAlign::Left;
  VAlign verticalAlign = VAlign::Top;
  LoaderFill fill = LoaderFill::None;
  bool shrinkOnly = false;
  bool autoSize = false;
  friend bool operator==(const LoaderData&, const LoaderData&) = default;
};

enum class ListLayout { Column, Row, FlowHorizontal, FlowVertical };
enum class Overflow { Visible, Hidden, Scroll };
enum class ScrollDirection { Vertical, Horizontal, Both };

struct ListEntryData {
  std::string item;  // empty: the list's default item; else a URL (resolved by the loader)
  std::string name;  // element name of the entry object, may be empty
  std::optional<std::string> title;  // for button entries
  std::optional<std::string> icon;   // for button entries
  friend bool operator==(const ListEntryData&, const ListEntryData&) = default;
};

struct ListData {
  std::string defaultItem;  // URL of the entry item, resolved by the loader; may be empty
  std::vector<ListEntryData> entries;  // the entries the package puts in the list
  ListLayout layout = ListLayout::Column;
  float lineGap = 0;
  float columnGap = 0;
  int lineCount = 0;    // flow layouts: items per line; 0 = as many as fit
  HAlign align = HAlign::Left;
  VAlign verticalAlign = VAlign::Top;
  Overflow overflow = Overflow::Visible;
  ScrollDirection scroll = ScrollDirection::Vertical;
  bool selectionSingle = false;  // clicking an entry selects it
  friend bool operator==(const ListData&, const ListData&) = default;
};

struct MovieFrame {
  LookData look;
  float addDelay = 0;  // seconds added to the interval after this frame
  friend bool operator==(const MovieFrame&, const MovieFrame&) = default;
};

struct MovieClipData {
  std::vector<MovieFrame> frames;
  float interval = 0.1f;  // seconds per frame
  float repeatDelay = 0;  // seconds at the end of each round
  bool swing = false;     // play forward then backward
  bool playing = true;
  int frame = 0;
  friend bool operator==(const MovieClipData&, const MovieClipData&) = default;
};

// A click that selects a page of a page selector of the component holding the button.
struct ControllerActionData {
  std::string controller;
  std::string page;
  friend bool operator==(const ControllerActionData&, const ControllerActionData&) = default;
};

enum class ButtonMode { Common, Check, Radio };
enum class DownEffect { None, Dark, Scale };

struct ButtonData {
  ButtonMode mode = ButtonMode::Common;
  std::string title;
  std::string icon;  // loader url for the "icon" child
  bool selected = false;
  std::string sound;  // clip name played on click, may be empty
  float soundVolume = 1;
  DownEffect downEffect = DownEffect::None;
  float downEffectValue = 0.8f;
  std::optional<ControllerActionData> click;  // only on children
  friend bool operator==(const ButtonData&, const ButtonData&) = default;
};

enum class ProgressTitle { Percent, ValueAndMax, Value, Max };

struct SliderData {
  float min = 0;
  float max = 100;
  float value = 50;
  bool wholeNumbers = false;
  bool changeOnClick = true;
  ProgressTitle titleType = ProgressTitle::Percent;
  friend bool operator==(const SliderData&, const SliderData&) = default;
};

struct ProgressBarData {
  float min = 0;
  float max = 100;
  float value = 50;
  ProgressTitle titleType = ProgressTitle::Percent;
  bool reverse = false;
  friend bool operator==(const ProgressBarData&, const ProgressBarData&) = default;
};

// --- Page selectors ---

struct PageData {
  std::string name;
  std::string id;  // defaults to the page index as text
  friend bool operator==(const PageData&, const PageData&) = default;
};

struct ControllerData {
  std::string name;
  std::vector<PageData> pages;  // at least one
  int selected = 0;             // page index
  friend bool operator==(const ControllerData&, const ControllerData&) = default;
};

// --- Page-dependent settings of a child ---

enum class GearType {
  Visible,  // shown on the listed pages only
  XY,       // x, y
  Size,     // width, height, scaleX, scaleY
  Alpha,    // alpha
  Color,    // graph fill, text colour, image tint
  Look,     // look of an image or of a component child
  Text,     // text of a text field, title of a button
  Icon,     // url of a loader, icon of a button
};

// One page's value; the members that `GearData::type` uses are set.
struct GearValue {
  std::optional<float> x, y;
  std::optional<float> width, height;
  std::optional<float> scaleX, scaleY;
  std::optional<float> alpha;
  std::optional<Color> color;
  std::optional<LookData> look;
  std::optional<std::string> text;
  std::optional<std::string> icon;
  friend bool operator==(const GearValue&, const GearValue&) = default;
};

struct GearPage {
  std::string page;  // page name
  GearValue value;
  friend bool operator==(const GearPage&, const GearPage&) = default;
};

struct GearData {
  std::string controller;  // a page selector of the item holding the child
  GearType type = GearType::XY;
  // Visible: the pages on which the child is shown (values unused). Others:
  // the value per listed page; a page not listed restores the child's own value.
  std::vector<GearPage> pages;
  std::optional<TweenData> tween;  // XY, Size, Alpha, Color only
  friend bool operator==(const GearData&, const GearData&) = default;
};

// --- Relations ---

struct RelationData {
  RelationTarget target = RelationTarget::Parent;
  std::string sibling;  // element name when target == Sibling
  std::vector<RelationType> types;
  friend bool operator==(const RelationData&, const RelationData&) = default;
};

// --- Transitions ---

enum class TransitionItemType { Visible, XY, Size, Scale, Alpha, Rotation, Controller, Transition, Animation, Sound };

// A value of a timeline item; the members that the item's type uses are set
// (an unset x or y of an xy item leaves that coordinate as it is).
struct TransitionValue {
  std::optional<float> x, y;          // XY
  std::optional<float> width, height; // Size
  std::optional<float> scaleX, scaleY;// Scale
  std::optional<float> alpha;         // Alpha
  std::optional<float> rotation;      // Rotation, degrees
  std::optional<bool> visible;        // Visible
  std::optional<bool> playing;        // Animation
  std::optional<int> frame;           // Animation; -1 or unset: keep the frame
  friend bool operator==(const TransitionValue&, const TransitionValue&) = default;
};

struct TransitionItemData {
  float time = 0;      // seconds from the start of the transition
  std::string target;  // child element name; empty: the component itself
  TransitionItemType type = TransitionItemType::Visible;
  TransitionValue value;             // the value at `time` (start value of a tween)
  std::optional<TweenData> tween;    // XY, Size, Scale, Alpha, Rotation only
  TransitionValue end;               // end value of the tween
  int tweenRepeat = 0;               // extra rounds of the tween; -1 = endless
  bool yoyo = false;
  std::string controller;            // Controller: page selector of the target
  std::string page;                  // Controller: page name
  std::string transition;            // Transition: transition name of the target
  int times = 1;                     // Transition: times to play (-1 = endless)
  std::string sound;                 // Sound: clip name
  float volume = 1;                  // Sound
  std::string label;                 // optional name of the item
  friend bool operator==(const TransitionItemData&, const TransitionItemData&) = default;
};

struct TransitionData {
  std::string name;
  bool autoPlay = false;
  int autoPlayTimes = 1;  // -1 = endless
  float autoPlayDelay = 0;
  std::vector<TransitionItemData> items;  // in file order (times need not be sorted)
  friend bool operator==(const TransitionData&, const TransitionData&) = default;
};

// --- Children ---

enum class ChildKind { Image, Graph, Text, Loader, List, Group, MovieClip, Component };

enum class ItemKind { Component, Button, Slider, ProgressBar, Image };

struct ChildData {
  std::string name;  // element name, unique in the item
  ChildKind kind = ChildKind::Graph;
  // Item reference (kind Component, or Image for an image item): `item` is the
  // item name when it is an item of the same package, empty otherwise; `url` is
  // always the full "ui://<packageId><itemId>" (or the URL as written for
  // another package's item); `itemKind` the referenced item's kind (only known
  // for items of the same package, Component otherwise).
  std::string item;
  std::string url;
  ItemKind itemKind = ItemKind::Component;

  float x = 0;
  float y = 0;
  float width = 0;   // defaults to the item's or the look's size
  float height = 0;
  float pivotX = 0;
  float pivotY = 0;
  bool pivotAsAnchor = false;
  float scaleX = 1;
  float scaleY = 1;
  float rotation = 0;  // degrees
  float alpha = 1;
  bool visible = true;
  bool touchable = true;
  bool grayed = false;
  bool draggable = false;
  int sortingOrder = 0;
  std::string group;  // name of a group child of the same item, or empty
  std::string data;   // free text for game code
  bool member = true;  // the generated class declares a member for it

  // Per kind (set for that kind only).
  std::optional<LookData> look;          // Image: its picture (an image item's look copied);
                                         // Component: optional override of the item's look
  std::optional<GraphData> graph;        // Graph
  std::optional<TextData> text;          // Text
  std::optional<LoaderData> loader;      // Loader
  std::optional<ListData> list;          // List
  std::optional<MovieClipData> movieClip;// MovieClip
  // Component children of button / slider / progress bar items: the item's
  // settings with the child's overrides applied.
  std::optional<ButtonData> button;
  std::optional<SliderData> slider;
  std::optional<ProgressBarData> progressBar;

  // Component children: the starting page of page selectors of the referenced
  // item, by selector name (this instance only).
  std::vector<std::pair<std::string, std::string>> pages;

  std::vector<GearData> gears;
  std::vector<RelationData> relations;
  friend bool operator==(const ChildData&, const ChildData&) = default;
};

// --- Items and the package ---

struct ItemData {
  std::string id;    // 4 to 12 lower-case letters and digits
  std::string name;
  ItemKind kind = ItemKind::Component;
  bool exported = false;
  float width = 0;
  float height = 0;
  float pivotX = 0;
  float pivotY = 0;
  bool pivotAsAnchor = false;
  bool opaque = true;  // empty areas are hit by touches
  Overflow overflow = Overflow::Visible;
  ScrollDirection scroll = ScrollDirection::Vertical;
  std::optional<LookData> look;  // the component's own picture (under the children); an image item's picture

  std::vector<ControllerData> controllers;  // index order
  std::vector<ChildData> children;          // index order (bottom to top)
  std::vector<RelationData> relations;      // the item itself to its parent or the root
  std::vector<TransitionData> transitions;  // index order

  std::optional<ButtonData> button;            // kind Button
  std::optional<SliderData> slider;            // kind Slider
  std::optional<ProgressBarData> progressBar;  // kind ProgressBar

  std::string file;  // the file it was read from, for messages
  friend bool operator==(const ItemData&, const ItemData&) = default;
};

// Whether tools/uigen generates a class for the item: it is exported (the loader
// admits no exported image item).
inline bool hasGeneratedClass(const ItemData& item) { return item.exported; }

struct PackageData {
  std::string name;
  std::string id;
  std::vector<ItemData> items;  // in the order of package.json
  friend bool operator==(const PackageData&, const PackageData&) = default;
};

// Lookups; the returned pointers live as long as the package is not changed.
const ItemData* findItem(const PackageData& package, std::string_view name);
const ItemData* findItemById(const PackageData& package, std::string_view id);
const ChildData* findChild(const ItemData& item, std::string_view name);
const ControllerData* findController(const ItemData& item, std::string_view name);
const TransitionData* findTransition(const ItemData& item, std::string_view name);
// Page index by name, -1 when missing.
int findPage(const ControllerData& controller, std::string_view name);

// "ui://" + package id + item id.
std::string itemURL(const PackageData& package, const ItemData& item);

}  // namespace ui
