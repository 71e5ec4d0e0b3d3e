// Reads the children of an item: common properties, item references, kind
// settings, page-dependent settings and relations.
#include <set>
#include <tuple>

#include "package_reader.h"

namespace ui::detail {

namespace {

// The keys are the texts accepted under "kind". The array behind an initializer_list at namespace
// scope lives as long as the list itself, so the table can be passed by value to choiceOf.
const Names<ChildKind> kChildKinds = {{"image", ChildKind::Image},         {"graph", ChildKind::Graph},
                                      {"text", ChildKind::Text},           {"loader", ChildKind::Loader},
                                      {"list", ChildKind::List},           {"group", ChildKind::Group},
                                      {"movieclip", ChildKind::MovieClip}, {"component", ChildKind::Component}};
const Names<RelationType> kRelationTypes = {
    {"width", RelationType::Width}, {"height", RelationType::Height}, {"size", RelationType::Size},
    {"left", RelationType::Left},   {"right", RelationType::Right},   {"center", RelationType::Center},
    {"top", RelationType::Top},     {"bottom", RelationType::Bottom}, {"middle", RelationType::Middle}};

// Kind and item reference; the referenced item's header when of this package.
const ItemData* readKind(Fields& fields, const ItemContext& context, ChildData& child) {
  // Stays null in two cases: the child names no item, or the item resolves to a URL only, because
  // it is not of this package. Later steps tell the two apart by child.kind.
  const ItemData* referenced = nullptr;
  std::optional<ChildKind> written;
  // The written kind is kept aside rather than stored, since with an "item" it is only a claim to
  // be compared with what the item really is.
  if (const Json* kind = fields.raw("kind")) written = choiceOf(*kind, fields.where() / "kind", kChildKinds);
  if (fields.has("item")) {
    auto reference = context.index.resolve(fields.requiredText("item"), fields.where() / "item");
    referenced = reference.item;
    child.url = reference.url;
    if (referenced) {
      child.item = referenced->name;
      child.itemKind = referenced->kind;
    }
    // A known item decides by its own kind. For an item of another package the written kind is the
    // only evidence: "image" gives an Image child, and no kind at all gives a Component. Any other
    // written kind, such as "text" beside an "item", then fails the comparison below.
    bool image = referenced ? referenced->kind == ItemKind::Image : written == ChildKind::Image;
    child.kind = image ? ChildKind::Image : ChildKind::Component;
    if (written && *written != child.kind) fail(fields.where() / "kind", "does not match the kind of the item");
    if (referenced && referenced->name == context.header.name) fail(fields.where() / "item", "an item cannot hold itself");
  } else {
    // Without an item the kind has to be written, and it cannot be "component", as there would be
    // nothing to build the child from.
    if (!written) fail(fields.where(), "needs a \"kind\" or an \"item\"");
    if (*written == ChildKind::Component) fail(fields.where(), "a component child needs an \"item\"");
    child.kind = *written;
  }
  return referenced;
}

void readCommon(Fields& fields, ChildData& child) {
  std::tie(child.x, child.y) = fields.pair("xy", {0, 0});
  std::tie(child.pivotX, child.pivotY) = fields.pair("pivot", {0, 0});
  child.pivotAsAnchor = fields.boolean("pivotAsAnchor", false);
  std::tie(child.scaleX, child.scaleY) = fields.pair("scale", {1, 1});
  child.rotation = fields.number("rotation", 0);
  child.alpha = fields.number("alpha", 1);
  // Checked here so that a bad value is reported at its key; both 0 and 1 are allowed.
  if (child.alpha < 0 || child.alpha > 1) fail(fields.where() / "alpha", "must be between 0 and 1");
  child.visible = fields.boolean("visible", true);
  child.touchable = fields.boolean("touchable", true);
  child.grayed = fields.boolean("grayed", false);
  child.draggable = fields.boolean("draggable", false);
  child.sortingOrder = fields.integer("sortingOrder", 0);
  child.group = fields.text("group");
  child.data = fields.text("data");
  child.member = fields.boolean("member", true);
}

// True when `key` is present; fails when it is not allowed for the child.
bool block(Fields& fields, const char* key, bool allowed) {
  // Absence is tested first, so a kind that does not allow the key passes as long as the key is
  // not written. The test does not mark the key as read: a caller that gets true has to fetch it
  // with raw(), or finish() would report it as unknown.
  if (!fields.has(key)) return false;
  if (!allowed) fail(fields.where() / key, "not allowed for this kind of child");
  return true;
}

// Needs child.kind and the referenced item from readKind. Each block is refused for the wrong kind
// of child, read when written, and otherwise taken from the referenced item or from defaults.
void readKindSettings(Fields& fields, const ItemContext& context, const ItemData* referenced, ChildData& child) {
  const Where& where = fields.where();
  const PackageIndex& index = context.index;
  bool component = child.kind == ChildKind::Component;
  bool foreign = component && !referenced;
  // The kind of an item from another package is not known here, so a foreign component accepts the
  // button, slider and progressBar blocks alike. For an item of this package only the block
  // matching its kind is accepted.
  auto itemIs = [&](ItemKind kind) { return foreign || (referenced && referenced->kind == kind); };

  // A written look wins over the one of the referenced image. A component may carry a look too,
  // but only an image has to end up with one: an image item of another package, for example, needs
  // a written "look" to get past the check below.
  if (block(fields, "look", child.kind == ChildKind::Image || component)) {
    child.look = readLook(*fields.raw("look"), where / "look", &index);
  } else if (referenced && referenced->kind == ItemKind::Image) {
    child.look = index.imageLook(referenced->name, where);
  }
  if (child.kind == ChildKind::Image && !child.look) fail(where, "an image needs a \"look\" or an image \"item\"");

  // Reads a block that belongs to exactly one child kind. When the child has that kind but no
  // block, the target is filled with defaults, so a text child has text settings even if none were
  // written; for the other kinds the target is left alone.
  auto settings = [&](const char* key, ChildKind kind, auto reader, auto& target) {
    if (block(fields, key, child.kind == kind)) {
      target = reader(*fields.raw(key), where / key);
    } else if (child.kind == kind) {
      target.emplace();
    }
  };
  settings("graph", ChildKind::Graph, readGraph, child.graph);
  settings("text", ChildKind::Text, readTextData, child.text);
  // Loader and list readers also take the package index. This wraps them into the two-argument
  // form that settings() calls; the index is captured by reference, which is enough because the
  // wrapper is used up within the call.
  auto withIndex = [&](auto reader) {
    return [&index, reader](const Json& value, const Where& at) { return reader(value, at, index); };
  };
  settings("loader", ChildKind::Loader, withIndex(readLoader), child.loader);
  settings("list", ChildKind::List, withIndex(readList), child.list);
  if (block(fields, "movieclip", child.kind == ChildKind::MovieClip)) {
    child.movieClip = readMovieClip(*fields.raw("movieclip"), where / "movieclip", index);
  } else if (child.kind == ChildKind::MovieClip) {
    fail(where, "a movie clip needs \"movieclip\" settings with frames");
  }

  // Picks the settings a written block starts from: the referenced item's own when it has them,
  // else plain defaults, as for a foreign item.
  auto base = [&](const auto& own, auto fallback) { return own ? *own : fallback; };
  if (block(fields, "button", itemIs(ItemKind::Button))) {
    child.button = readButton(*fields.raw("button"), where / "button",
                              base(referenced ? referenced->button : std::nullopt, ButtonData{}));
  } else if (referenced && referenced->kind == ItemKind::Button) {
    child.button = referenced->button;
  }
  // Runs after both branches above, so inherited settings are checked as well as written ones. The
  // click action names a controller and page of the item that holds the child (context.header),
  // not of the button item, which is why it can only be checked here.
  if (child.button) {
    if (!child.button->icon.empty()) index.checkURL(child.button->icon, where / "button" / "icon");
    if (child.button->click) {
      Where clickWhere = where / "button" / "click";
      const ControllerData* controller = findController(context.header, child.button->click->controller);
      if (!controller) fail(clickWhere, "no controller " + inQuotes(child.button->click->controller) + " in the item");
      if (findPage(*controller, child.button->click->page) < 0) {
        fail(clickWhere, "controller " + inQuotes(controller->name) + " has no page " + inQuotes(child.button->click->page));
      }
    }
  }
  if (block(fields, "slider", itemIs(ItemKind::Slider))) {
    child.slider = readSlider(*fields.raw("slider"), where / "slider",
                              base(referenced ? referenced->slider : std::nullopt, SliderData{}));
  } else if (referenced && referenced->kind == ItemKind::Slider) {
    child.slider = referenced->slider;
  }
  if (block(fields, "progressBar", itemIs(ItemKind::ProgressBar))) {
    child.progressBar = readProgressBar(*fields.raw("progressBar"), where / "progressBar",
                                        base(referenced ? referenced->progressBar : std::nullopt, ProgressBarData{}));
  } else if (referenced && referenced->kind == ItemKind::ProgressBar) {
    child.progressBar = referenced->progressBar;
  }
}

// Has to run after readKindSettings, because the look can supply the size. An item of this package
// comes first, then a look with a positive width, then 0 by 0. A child without "size" made from a
// 200 by 80 item becomes 200 by 80; a written "size" replaces both numbers.
void readSize(Fields& fields, const ItemData* referenced, ChildData& child) {
  std::pair<float, float> fallback{0, 0};
  if (referenced) {
    fallback = {referenced->width, referenced->height};
  } else if (child.look && child.look->width > 0) {
    fallback = {child.look->width, child.look->height};
  }
  std::tie(child.width, child.height) = fields.pair("size", fallback);
  if (child.width < 0 || child.height < 0) fail(fields.where() / "size", "must not be negative");
}

// {"c1": "open"}: starting pages of the referenced item's page selectors.
void readStartPages(const Json& value, const Where& where, const ItemData* referenced, ChildData& child) {
  if (!value.is_object()) fail(where, "expected an object of page selector name -> page name");
  // The page selectors are looked up in the referenced item, so its data must be at hand; an item
  // of another package cannot be checked and is refused.
  if (child.kind != ChildKind::Component || !referenced) fail(where, "only children made from an item of this package");
  for (const auto& [name, page] : value.items()) {
    const ControllerData* controller = findController(*referenced, name);
    if (!controller) fail(where, "item " + inQuotes(referenced->name) + " has no page selector " + inQuotes(name));
    // The type test comes first because get<std::string>() throws the JSON library's own exception
    // on other types, not a LoadError.
    if (!page.is_string() || findPage(*controller, page.get<std::string>()) < 0) {
      fail(where / name, "page selector " + inQuotes(name) + " has no such page");
    }
    child.pages.emplace_back(name, page.get<std::string>());
  }
}

}  // namespace

ChildData readChild(const Json& value, const Where& indexWhere, const ItemContext& context) {
  ChildData child;
  {
    // A separate reader fetches just the name, so that every later error can say which child it is
    // about. Until then errors carry only the position given by the caller.
    Fields probe(value, indexWhere);
    child.name = probe.requiredText("name");
  }
  if (!isIdentifier(child.name)) fail(indexWhere, "name " + inQuotes(child.name) + " is not a valid identifier");
  Fields fields(value, Where(indexWhere.text() + " " + inQuotes(child.name)));
  // Marks the name as read in this second reader, which keeps its own set of keys; without it
  // finish() would call "name" unknown.
  fields.raw("name");
  // The order matters: the kind decides which settings are allowed, the settings may bring the
  // look that gives the size, and readGears gets the child with all of these filled in.
  const ItemData* referenced = readKind(fields, context, child);
  readCommon(fields, child);
  readKindSettings(fields, context, referenced, child);
  readSize(fields, referenced, child);
  if (const Json* pages = fields.raw("pages")) readStartPages(*pages, fields.where() / "pages", referenced, child);
  if (const Json* gears = fields.raw("gears")) child.gears = readGears(*gears, fields.where() / "gears", context, child);
  if (const Json* relations = fields.raw("relations")) {
    child.relations = readRelations(*relations, fields.where() / "relations", false);
  }
  // Comes last, since each key not fetched by one of the steps above is reported as unknown.
  fields.finish();
  return child;
}

std::vector<RelationData> readRelations(const Json& value, const Where& where, bool itemLevel) {
  if (!value.is_array()) fail(where, "expected a list");
  std::vector<RelationData> result;
  for (std::size_t i = 0; i < value.size(); ++i) {
    Fields fields(value[i], where / ("relation " + std::to_string(i)));
    RelationData relation;
    // "parent" and "root" are reserved words here, and a missing target means the parent. Any
    // other text is taken as a sibling's name, which only a child may use. Whether that sibling
    // exists is left to checkChildren, as it may stand later in the list.
    std::string target = fields.text("target", "parent");
    if (target == "parent") {
      relation.target = RelationTarget::Parent;
    } else if (target == "root") {
      relation.target = RelationTarget::Root;
    } else if (itemLevel) {
      fail(fields.where() / "target", "an item follows only \"parent\" or \"root\"");
    } else {
      relation.target = RelationTarget::Sibling;
      relation.sibling = target;
    }
    const Json& types = fields.required("types");
    if (!types.is_array() || types.empty()) fail(fields.where() / "types", "expected a non-empty list");
    for (const Json& type : types) relation.types.push_back(choiceOf(type, fields.where() / "types", kRelationTypes));
    fields.finish();
    result.push_back(std::move(relation));
  }
  return result;
}

// Works on the finished list of children, so references may point forward as well as back. It
// returns nothing and throws on the first problem.
void checkChildren(const ItemData& item, const Where& where) {
  for (const ChildData& child : item.children) {
    Where childWhere = where / ("child " + inQuotes(child.name));
    for (const RelationData& relation : child.relations) {
      if (relation.target != RelationTarget::Sibling) continue;
      if (relation.sibling == child.name) fail(childWhere / "relations", "a child cannot follow itself");
      if (!findChild(item, relation.sibling)) fail(childWhere / "relations", "no child " + inQuotes(relation.sibling));
    }
    // Group membership: the group exists, is a group, and no chain of groups loops.
    std::set<std::string> chain{child.name};
    // Climbs from the child through its groups and ends at one that has no group. The set starts
    // with the child's own name, so a group naming itself fails on the first insert. With a in g1,
    // g1 in g2 and g2 in g1, the names g1 and g2 go in, and the second g1 is refused. Since each
    // step adds a new name, the walk ends.
    for (const ChildData* member = &child; !member->group.empty();) {
      const ChildData* group = findChild(item, member->group);
      if (!group) fail(childWhere / "group", "no child " + inQuotes(member->group));
      if (group->kind != ChildKind::Group) fail(childWhere / "group", inQuotes(group->name) + " is not a group");
      if (!chain.insert(group->name).second) fail(childWhere / "group", "groups contain each other");
      member = group;
    }
  }
}

}  // namespace ui::detail
