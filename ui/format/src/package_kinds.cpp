// Reads the settings blocks of graphs, text fields, loaders, lists and movie clips.
#include "package_reader.h"

namespace ui::detail {

namespace {

const Names<GraphShape> kGraphShapes = {
    {"empty", GraphShape::Empty}, {"rect", GraphShape::Rect}, {"ellipse", GraphShape::Ellipse}};
const Names<TextAutoSize> kAutoSizes = {{"none", TextAutoSize::None},
                                        {"both", TextAutoSize::Both},
                                        {"height", TextAutoSize::Height},
                                        {"shrink", TextAutoSize::Shrink}};
const Names<LoaderFill> kLoaderFills = {{"none", LoaderFill::None},
                                        {"scale", LoaderFill::Scale},
                                        {"scaleMatchHeight", LoaderFill::ScaleMatchHeight},
                                        {"scaleMatchWidth", LoaderFill::ScaleMatchWidth},
                                        {"scaleFree", LoaderFill::ScaleFree},
                                        {"scaleNoBorder", LoaderFill::ScaleNoBorder}};
const Names<ListLayout> kListLayouts = {{"column", ListLayout::Column},
                                        {"row", ListLayout::Row},
                                        {"flowHorizontal", ListLayout::FlowHorizontal},
                                        {"flowVertical", ListLayout::FlowVertical}};
// Maps straight to a flag: "single" turns single selection on, "none" leaves it off.
const Names<bool> kSelections = {{"none", false}, {"single", true}};

// Reads one written-out list entry; each of its keys is optional.
ListEntryData readListEntry(const Json& value, const Where& where, const PackageIndex& index) {
  Fields fields(value, where);
  ListEntryData entry;
  if (fields.has("item")) entry.item = index.resolve(fields.requiredText("item"), where / "item").url;
  entry.name = fields.text("name");
  // Tested with has() so that an absent title is left unset, while a title given as empty text is
  // still assigned.
  if (fields.has("title")) entry.title = fields.text("title");
  if (fields.has("icon")) {
    entry.icon = fields.text("icon");
    // An empty icon passes; a URL that points into this package must name an existing item.
    index.checkURL(*entry.icon, where / "icon");
  }
  fields.finish();
  return entry;
}

}  // namespace

GraphData readGraph(const Json& value, const Where& where) {
  Fields fields(value, where);
  GraphData graph;
  graph.shape = fields.choice("shape", kGraphShapes, graph.shape);
  graph.fill = fields.color("fill", graph.fill);
  graph.lineColor = fields.optionalColor("lineColor");
  // The default depends on lineColor, which must be read first: a line colour alone gives a width
  // of 1, no line colour gives 0. A width in the document wins in both cases.
  graph.lineWidth = fields.number("lineWidth", graph.lineColor ? 1.0f : 0.0f);
  graph.radius = fields.number("radius", 0);
  // Zero is fine for both: it is the default radius, and the default width when there is no line
  // colour.
  if (graph.lineWidth < 0 || graph.radius < 0) fail(where, "negative lineWidth or radius");
  fields.finish();
  return graph;
}

// Absent keys keep the TextData defaults or the fallback given in the call; finish() comes after
// the checks.
TextData readTextData(const Json& value, const Where& where) {
  Fields fields(value, where);
  TextData text;
  text.text = fields.text("text");
  text.font = fields.text("font");
  text.fontSize = fields.number("fontSize", text.fontSize);
  text.color = fields.color("color", text.color);
  text.align = fields.choice("align", kHAligns, text.align);
  text.verticalAlign = fields.choice("verticalAlign", kVAligns, text.verticalAlign);
  text.bold = fields.boolean("bold", false);
  text.italic = fields.boolean("italic", false);
  text.singleLine = fields.boolean("singleLine", false);
  text.autoSize = fields.choice("autoSize", kAutoSizes, text.autoSize);
  text.lineSpacing = fields.number("lineSpacing", text.lineSpacing);
  text.strokeColor = fields.optionalColor("strokeColor");
  // Follows the same rule as a graph's line: the stroke is 1 wide when only its colour is given
  // and 0 without one, so strokeColor has to be read before this.
  text.strokeWidth = fields.number("strokeWidth", text.strokeColor ? 1.0f : 0.0f);
  // Unlike the widths, a font size of zero is refused.
  if (text.fontSize <= 0) fail(where / "fontSize", "must be positive");
  fields.finish();
  return text;
}

LoaderData readLoader(const Json& value, const Where& where, const PackageIndex& index) {
  Fields fields(value, where);
  LoaderData loader;
  loader.url = fields.text("url");
  // The URL may be missing, since checkURL accepts empty text and the loader then starts without
  // content.
  index.checkURL(loader.url, where / "url");
  loader.align = fields.choice("align", kHAligns, loader.align);
  loader.verticalAlign = fields.choice("verticalAlign", kVAligns, loader.verticalAlign);
  loader.fill = fields.choice("fill", kLoaderFills, loader.fill);
  loader.shrinkOnly = fields.boolean("shrinkOnly", false);
  loader.autoSize = fields.boolean("autoSize", false);
  fields.finish();
  return loader;
}

// Reads a list and makes sure each starting entry has an item to be created from, either its own
// or the default.
ListData readList(const Json& value, const Where& where, const PackageIndex& index) {
  Fields fields(value, where);
  ListData list;
  // Resolved to a URL at once, so a misspelt name fails here even when the list has no entries.
  if (fields.has("defaultItem")) {
    list.defaultItem = index.resolve(fields.requiredText("defaultItem"), where / "defaultItem").url;
  }
  if (const Json* entries = fields.raw("entries")) {
    Where entriesWhere = where / "entries";
    // A count is short for that many blank entries: 3 gives three entries that all use the default
    // item.
    if (entries->is_number_integer()) {
      const int count = integerOf(*entries, entriesWhere);
      // Checked before the cast below, where a negative count would turn into a huge size. Both 0
      // and 1000 are accepted.
      if (count < 0 || count > 1000) fail(entriesWhere, "expected 0 to 1000 entries");
      list.entries.resize(static_cast<std::size_t>(count));
    } else if (entries->is_array()) {
      for (std::size_t i = 0; i < entries->size(); ++i) {
        list.entries.push_back(readListEntry((*entries)[i], entriesWhere / ("entry " + std::to_string(i)), index));
      }
    } else {
      fail(entriesWhere, "expected a count or a list of entries");
    }
    // Applies to both forms of "entries". A count of 2 without "defaultItem" fails at entry 0,
    // while a count of 0 passes because nothing has to be created. Once this has passed,
    // itemsCreatedBy finds a URL for each entry.
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
      if (list.entries[i].item.empty() && list.defaultItem.empty()) {
        fail(entriesWhere / ("entry " + std::to_string(i)), "no \"item\" and the list has no \"defaultItem\"");
      }
    }
  }
  list.layout = fields.choice("layout", kListLayouts, list.layout);
  list.lineGap = fields.number("lineGap", 0);
  list.columnGap = fields.number("columnGap", 0);
  list.lineCount = fields.integer("lineCount", 0);
  if (list.lineCount < 0) fail(where / "lineCount", "must not be negative");
  list.align = fields.choice("align", kHAligns, list.align);
  list.verticalAlign = fields.choice("verticalAlign", kVAligns, list.verticalAlign);
  list.overflow = fields.choice("overflow", kOverflows, list.overflow);
  list.scroll = fields.choice("scroll", kScrollDirections, list.scroll);
  // A list without "selection" behaves as if "none" were given.
  list.selectionSingle = fields.choice("selection", kSelections, false);
  fields.finish();
  return list;
}

// The frames come first, because the starting frame is checked against their number.
MovieClipData readMovieClip(const Json& value, const Where& where, const PackageIndex& index) {
  Fields fields(value, where);
  MovieClipData clip;
  const Json& frames = fields.required("frames");
  if (!frames.is_array() || frames.empty()) fail(where / "frames", "expected a non-empty list");
  for (std::size_t i = 0; i < frames.size(); ++i) {
    Where frameWhere = where / ("frame " + std::to_string(i));
    Fields frameFields(frames[i], frameWhere);
    MovieFrame frame;
    // Each frame must have its own look; the index is passed so that the look can refer to an
    // image item of the package.
    frame.look = readLook(frameFields.required("look"), frameWhere / "look", &index);
    frame.addDelay = frameFields.number("addDelay", 0);
    frameFields.finish();
    clip.frames.push_back(std::move(frame));
  }
  clip.interval = fields.number("interval", clip.interval);
  clip.repeatDelay = fields.number("repeatDelay", 0);
  clip.swing = fields.boolean("swing", false);
  clip.playing = fields.boolean("playing", true);
  clip.frame = fields.integer("frame", 0);
  // Zero is refused as well, so a clip always has a positive interval.
  if (clip.interval <= 0) fail(where / "interval", "must be positive");
  // With four frames, 0 to 3 are valid and 4 fails. The size is cast to int so that the comparison
  // is between signed values.
  if (clip.frame < 0 || clip.frame >= static_cast<int>(clip.frames.size())) fail(where / "frame", "no such frame");
  fields.finish();
  return clip;
}

}  // namespace ui::detail
