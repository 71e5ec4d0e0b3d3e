// Reads package items: the header (id, kind, size, page selectors, kind
// settings) first, the body (children, relations, transitions) second.
#include <set>
#include <tuple>

#include "package_reader.h"

namespace ui::detail {

namespace {

const Names<ItemKind> kItemKinds = {{"component", ItemKind::Component},
                                    {"button", ItemKind::Button},
                                    {"slider", ItemKind::Slider},
                                    {"progressBar", ItemKind::ProgressBar},
                                    {"image", ItemKind::Image}};
const Names<ButtonMode> kButtonModes = {
    {"common", ButtonMode::Common}, {"check", ButtonMode::Check}, {"radio", ButtonMode::Radio}};
const Names<DownEffect> kDownEffects = {
    {"none", DownEffect::None}, {"dark", DownEffect::Dark}, {"scale", DownEffect::Scale}};
// Shared by sliders and progress bars, which read the same "titleType" words.
const Names<ProgressTitle> kProgressTitles = {{"percent", ProgressTitle::Percent},
                                              {"valueAndMax", ProgressTitle::ValueAndMax},
                                              {"value", ProgressTitle::Value},
                                              {"max", ProgressTitle::Max}};

// Throws when `name` is already in `seen`.
void checkUnique(std::set<std::string>& seen, const std::string& name, const Where& where) {
  if (!seen.insert(name).second) fail(where, "duplicate name " + inQuotes(name));
}

void checkName(const std::string& name, const Where& where) {
  if (!isIdentifier(name)) fail(where, "name " + inQuotes(name) + " is not a valid identifier");
}

// Reads one page selector. Pages may be plain strings or objects with "name" and an optional "id".
ControllerData readController(const Json& value, const Where& outer, std::size_t index) {
  // The name is not known yet, so errors up to here are placed by index; from `where` on they
  // carry the name.
  Fields fields(value, outer / ("controller " + std::to_string(index)));
  ControllerData controller;
  controller.name = fields.requiredText("name");
  checkName(controller.name, fields.where());
  Where where = outer / ("controller " + inQuotes(controller.name));
  const Json& pages = fields.required("pages");
  if (!pages.is_array() || pages.empty()) fail(where / "pages", "expected a non-empty list");
  std::set<std::string> names;
  std::set<std::string> ids;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    Where pageWhere = where / ("page " + std::to_string(i));
    PageData page;
    // The position serves as the id unless the page gives its own. Explicit and default ids share
    // one set: in ["up", {"name": "down", "id": "0"}] the second page clashes with the first,
    // whose default id is "0".
    page.id = std::to_string(i);
    if (pages[i].is_string()) {
      page.name = pages[i].get<std::string>();
    } else {
      Fields pageFields(pages[i], pageWhere);
      page.name = pageFields.requiredText("name");
      page.id = pageFields.text("id", page.id);
      pageFields.finish();
    }
    if (page.name.empty()) fail(pageWhere, "empty page name");
    checkUnique(names, page.name, pageWhere);
    checkUnique(ids, page.id, pageWhere / "id");
    controller.pages.push_back(page);
  }
  // Must come after the page loop, because a name is searched for in controller.pages and an index
  // is compared with their count.
  if (const Json* selected = fields.raw("selected")) {
    if (selected->is_number_integer()) {
      controller.selected = integerOf(*selected, where / "selected");
    } else if (selected->is_string()) {
      controller.selected = findPage(controller, selected->get<std::string>());
    } else {
      // Any other JSON type is turned into -1, so that it fails in the same range check as an
      // unknown page.
      controller.selected = -1;
    }
    // With two pages, 0 and 1 pass while 2 and -1 fail. An unknown name ends here too, as a
    // negative index.
    if (controller.selected < 0 || controller.selected >= static_cast<int>(controller.pages.size())) {
      fail(where / "selected", "no such page " + selected->dump());
    }
  }
  fields.finish();
  return controller;
}

// Reads the transitions' names only; bodies come in the second pass.
std::vector<TransitionData> readTransitionNames(const Json* value, const Where& where) {
  // The result keeps the order of the document, which readItemBody relies on when it pairs entry i
  // with name i.
  std::vector<TransitionData> result;
  if (!value) return result;
  if (!value->is_array()) fail(where / "transitions", "expected a list");
  std::set<std::string> names;
  for (std::size_t i = 0; i < value->size(); ++i) {
    Where entry = where / ("transition " + std::to_string(i));
    const Json& transition = (*value)[i];
    // The entry is tested by hand for its name only; the rest of it is left to readTransition in
    // the second pass.
    if (!transition.is_object() || !transition.contains("name")) fail(entry, "missing \"name\"");
    TransitionData data;
    data.name = textOf(transition["name"], entry / "name");
    checkName(data.name, entry);
    checkUnique(names, data.name, entry);
    result.push_back(data);
  }
  return result;
}

// `allowed` is worked out by the caller; the key is used only to place the error.
void checkBlockKind(const char* key, bool allowed, const Where& where) {
  if (!allowed) fail(where / key, "not allowed for this kind of item");
}

}  // namespace

// Starts from `base` and overrides only the keys present, so a partial block keeps the remaining
// settings. Item headers pass a default ButtonData as the base.
ButtonData readButton(const Json& value, const Where& where, const ButtonData& base) {
  Fields fields(value, where);
  ButtonData button = base;
  button.mode = fields.choice("mode", kButtonModes, base.mode);
  button.title = fields.text("title", base.title);
  button.icon = fields.text("icon", base.icon);
  button.selected = fields.boolean("selected", base.selected);
  button.sound = fields.text("sound", base.sound);
  button.soundVolume = fields.number("soundVolume", base.soundVolume);
  button.downEffect = fields.choice("downEffect", kDownEffects, base.downEffect);
  button.downEffectValue = fields.number("downEffectValue", base.downEffectValue);
  // Both "controller" and "page" are required once "click" is given. They are stored as plain
  // names here, without a check that they exist.
  if (const Json* click = fields.raw("click")) {
    Fields action(*click, where / "click");
    button.click = ControllerActionData{action.requiredText("controller"), action.requiredText("page")};
    action.finish();
  }
  fields.finish();
  return button;
}

SliderData readSlider(const Json& value, const Where& where, const SliderData& base) {
  Fields fields(value, where);
  SliderData slider = base;
  slider.min = fields.number("min", base.min);
  slider.max = fields.number("max", base.max);
  slider.value = fields.number("value", base.value);
  slider.wholeNumbers = fields.boolean("wholeNumbers", base.wholeNumbers);
  slider.changeOnClick = fields.boolean("changeOnClick", base.changeOnClick);
  slider.titleType = fields.choice("titleType", kProgressTitles, base.titleType);
  // Tests the merged values, not just the ones given: over a base of 0 to 100, a block with only
  // "min": 200 fails. Equal limits pass.
  if (slider.min > slider.max) fail(where, "min is above max");
  fields.finish();
  return slider;
}

ProgressBarData readProgressBar(const Json& value, const Where& where, const ProgressBarData& base) {
  Fields fields(value, where);
  ProgressBarData bar = base;
  bar.min = fields.number("min", base.min);
  bar.max = fields.number("max", base.max);
  bar.value = fields.number("value", base.value);
  bar.titleType = fields.choice("titleType", kProgressTitles, base.titleType);
  bar.reverse = fields.boolean("reverse", base.reverse);
  // As with sliders, the limits are compared after the base has filled in whatever the block
  // leaves out.
  if (bar.min > bar.max) fail(where, "min is above max");
  fields.finish();
  return bar;
}

// First pass: takes from the document what can be read without knowing any other item. The result,
// with controllers and transition names filled in, is what bodies see of this item when they refer
// to it.
ItemData readItemHeader(const Json& document, const Where& where) {
  Fields fields(document, where);
  ItemData item;
  item.id = fields.requiredText("id");
  if (!isValidId(item.id)) fail(where / "id", "bad id " + inQuotes(item.id) + " (4 to 12 lower-case letters and digits)");
  item.name = fields.requiredText("name");
  checkName(item.name, where / "name");
  item.kind = choiceOf(fields.required("kind"), where / "kind", kItemKinds);
  item.exported = fields.boolean("exported", false);
  // A missing "size" gives 0 by 0, which passes the check; only negative values are refused.
  std::tie(item.width, item.height) = fields.pair("size", {0, 0});
  if (item.width < 0 || item.height < 0) fail(where / "size", "must not be negative");
  std::tie(item.pivotX, item.pivotY) = fields.pair("pivot", {0, 0});
  item.pivotAsAnchor = fields.boolean("pivotAsAnchor", false);
  item.opaque = fields.boolean("opaque", true);
  item.overflow = fields.choice("overflow", kOverflows, item.overflow);
  item.scroll = fields.choice("scroll", kScrollDirections, item.scroll);

  bool image = item.kind == ItemKind::Image;
  // Only an image's look is read now, without an index. Bodies of other items copy it through
  // imageLook, so it has to be there before the second pass. Other kinds may name images in their
  // look, so theirs waits for readItemBody.
  if (const Json* look = fields.raw("look"); look && image) item.look = readLook(*look, where / "look", nullptr);
  // PackageIndex::imageLook dereferences the look of an image item without testing it, and this
  // check is what guarantees it is set.
  if (image && !item.look) fail(where, "an image item needs a \"look\"");
  if (image && item.exported) fail(where / "exported", "image items are not exported");

  if (const Json* controllers = fields.raw("controllers")) {
    if (!controllers->is_array()) fail(where / "controllers", "expected a list");
    std::set<std::string> names;
    for (std::size_t i = 0; i < controllers->size(); ++i) {
      item.controllers.push_back(readController((*controllers)[i], where, i));
      // Compared after reading, since the name comes out of readController; page names need to be
      // unique only within their own controller.
      checkUnique(names, item.controllers.back().name, where / ("controller " + std::to_string(i)));
    }
  }
  item.transitions = readTransitionNames(fields.raw("transitions"), where);
  // readItemBody returns at once for images, so these keys would be dropped silently if they were
  // not refused here.
  if (image) {
    for (const char* key : {"controllers", "children", "relations", "transitions"}) {
      checkBlockKind(key, !fields.has(key), where);
    }
  }
  // The results are dropped on purpose: the calls matter only for what `fields` records before
  // finish(). The values themselves are read by readItemBody.
  fields.raw("children");
  fields.raw("relations");

  // The same pattern serves the three blocks below: a block on the wrong kind of item fails, and a
  // missing block on the right kind gives default settings. A button item therefore always leaves
  // here with item.button set.
  if (const Json* button = fields.raw("button")) {
    checkBlockKind("button", item.kind == ItemKind::Button, where);
    item.button = readButton(*button, where / "button", ButtonData{});
    // readButton accepts "click" for any button, so the item's own block has to be refused
    // separately.
    if (item.button->click) fail(where / "button" / "click", "only a child button can select a page");
  } else if (item.kind == ItemKind::Button) {
    item.button = ButtonData{};
  }
  if (const Json* slider = fields.raw("slider")) {
    checkBlockKind("slider", item.kind == ItemKind::Slider, where);
    item.slider = readSlider(*slider, where / "slider", SliderData{});
  } else if (item.kind == ItemKind::Slider) {
    item.slider = SliderData{};
  }
  if (const Json* bar = fields.raw("progressBar")) {
    checkBlockKind("progressBar", item.kind == ItemKind::ProgressBar, where);
    item.progressBar = readProgressBar(*bar, where / "progressBar", ProgressBarData{});
  } else if (item.kind == ItemKind::ProgressBar) {
    item.progressBar = ProgressBarData{};
  }
  fields.finish();
  return item;
}

// Second pass: `item` must come from readItemHeader on this same document, and `index` must
// already know all headers of the package, because children and looks may refer to items listed
// later.
void readItemBody(const Json& document, const Where& where, const PackageIndex& index, ItemData& item) {
  if (item.kind == ItemKind::Image) return;
  ItemContext context{index, item};
  if (document.contains("look")) item.look = readLook(document["look"], where / "look", &index);

  // Children are gathered in a local list and moved into the item in one step, so item.children is
  // not half filled while readChild runs.
  std::vector<ChildData> children;
  if (document.contains("children")) {
    const Json& list = document["children"];
    if (!list.is_array()) fail(where / "children", "expected a list");
    std::set<std::string> names;
    for (std::size_t i = 0; i < list.size(); ++i) {
      children.push_back(readChild(list[i], where / ("child " + std::to_string(i)), context));
      checkUnique(names, children.back().name, where / ("child " + std::to_string(i)));
    }
  }
  item.children = std::move(children);
  // Runs on the complete list, after the names are known to be unique.
  checkChildren(item, where);
  if (document.contains("relations")) item.relations = readRelations(document["relations"], where / "relations", true);

  // A separate list is needed because the loop still reads the names stored by the header pass
  // from item.transitions.
  std::vector<TransitionData> transitions;
  if (document.contains("transitions")) {
    const Json& list = document["transitions"];
    // The header pass has already checked that this is a list whose entries have names, and it
    // stored one name per entry, so index i is valid in both.
    for (std::size_t i = 0; i < list.size(); ++i) {
      Where entry = where / ("transition " + inQuotes(item.transitions[i].name));
      // Gets the finished children, which is why they are moved into the item before any
      // transition is read.
      transitions.push_back(readTransition(list[i], entry, context, item.children));
    }
  }
  // Replaces the entries that held only names with the full ones.
  item.transitions = std::move(transitions);
}

}  // namespace ui::detail
