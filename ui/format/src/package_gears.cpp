// Reads the page-dependent settings of a child: one value per page of one of
// the item's page selectors.
#include <set>

#include "package_reader.h"

namespace ui::detail {

namespace {

// Words accepted as a gear's "type". The chosen type decides which child kinds may carry it, the
// shape of each page's value and whether it can tween.
const Names<GearType> kGearTypes = {{"visible", GearType::Visible}, {"xy", GearType::XY},
                                    {"size", GearType::Size},       {"alpha", GearType::Alpha},
                                    {"color", GearType::Color},     {"look", GearType::Look},
                                    {"text", GearType::Text},       {"icon", GearType::Icon}};

bool allowedFor(GearType type, const ChildData& child) {
  // A component child with an empty item name counts as a button here, so text and icon settings
  // are open to it as well.
  bool button = child.kind == ChildKind::Component && (child.itemKind == ItemKind::Button || child.item.empty());
  switch (type) {
    case GearType::Color:
      return child.kind == ChildKind::Graph || child.kind == ChildKind::Text || child.kind == ChildKind::Image;
    case GearType::Look:
      return child.kind == ChildKind::Image || child.kind == ChildKind::Component;
    case GearType::Text:
      return child.kind == ChildKind::Text || button;
    case GearType::Icon:
      return child.kind == ChildKind::Loader || button;
    // Visible, xy, size and alpha apply to every kind of child.
    default:
      return true;
  }
}

bool tweenable(GearType type) {
  return type == GearType::XY || type == GearType::Size || type == GearType::Alpha || type == GearType::Color;
}

// Fills only the members that belong to `type`; the others keep their GearValue defaults.
GearValue readValue(GearType type, const Json& value, const Where& where, const PackageIndex& index) {
  GearValue result;
  switch (type) {
    case GearType::XY: {
      auto [x, y] = pairOf(value, where, false);
      result.x = x;
      result.y = y;
      break;
    }
    case GearType::Size: {
      // Two numbers set the size alone, so [80, 40] leaves scaleX and scaleY at their defaults,
      // while [80, 40, 2, 2] sets them too. Three numbers fail.
      if (!value.is_array() || (value.size() != 2 && value.size() != 4)) {
        fail(where, "expected [width, height] or [width, height, scaleX, scaleY]");
      }
      result.width = numberOf(value[0], where);
      result.height = numberOf(value[1], where);
      if (value.size() == 4) {
        result.scaleX = numberOf(value[2], where);
        result.scaleY = numberOf(value[3], where);
      }
      break;
    }
    case GearType::Alpha:
      result.alpha = numberOf(value, where);
      // Both ends are allowed: 0 and 1 pass, 1.5 fails.
      if (*result.alpha < 0 || *result.alpha > 1) fail(where, "must be between 0 and 1");
      break;
    case GearType::Color:
      result.color = colorOf(value, where);
      break;
    case GearType::Look:
      result.look = readLook(value, where, &index);
      break;
    case GearType::Text:
      result.text = textOf(value, where);
      break;
    case GearType::Icon:
      result.icon = textOf(value, where);
      index.checkURL(*result.icon, where);
      break;
    // A visible setting has no value per page; readGear stores its page names itself and does not
    // call this function for that type.
    case GearType::Visible:
      break;
  }
  return result;
}

// Needs the item's header to be read already, since the controller is looked up there. The
// controller and type are settled before the pages, because both decide how the pages are checked.
GearData readGear(const Json& value, const Where& where, const ItemContext& context, const ChildData& child) {
  Fields fields(value, where);
  GearData gear;
  gear.controller = fields.requiredText("controller");
  const ControllerData* controller = findController(context.header, gear.controller);
  if (!controller) fail(where / "controller", "no controller " + inQuotes(gear.controller) + " in the item");
  gear.type = choiceOf(fields.required("type"), where / "type", kGearTypes);
  if (!allowedFor(gear.type, child)) fail(where / "type", "not possible for this kind of child");

  auto checkPage = [&](const std::string& page, const Where& at) {
    if (findPage(*controller, page) < 0) fail(at, "controller " + inQuotes(gear.controller) + " has no page " + inQuotes(page));
  };
  const Json& pages = fields.required("pages");
  Where pagesWhere = where / "pages";
  // Two shapes share the "pages" key. A visible setting takes a list such as ["up", "over"],
  // stored with empty values; every other type takes an object such as {"up": 0.5, "over": 1},
  // with one value for each page.
  if (gear.type == GearType::Visible) {
    if (!pages.is_array()) fail(pagesWhere, "expected a list of page names");
    for (const Json& page : pages) {
      gear.pages.push_back({textOf(page, pagesWhere), {}});
      checkPage(gear.pages.back().page, pagesWhere);
    }
  } else {
    if (!pages.is_object()) fail(pagesWhere, "expected an object of page name: value");
    for (auto it = pages.begin(); it != pages.end(); ++it) {
      // The page name becomes part of the position, so an error in a value names the page it
      // belongs to.
      Where pageWhere = pagesWhere / inQuotes(it.key());
      checkPage(it.key(), pageWhere);
      gear.pages.push_back({it.key(), readValue(gear.type, it.value(), pageWhere, context.index)});
    }
  }
  // Without "tween" the gear keeps its default; with it, a type that cannot tween is an error
  // instead of being ignored.
  if (const Json* tween = fields.raw("tween")) {
    if (!tweenable(gear.type)) fail(where / "tween", "only xy, size, alpha and color settings tween");
    gear.tween = tweenOf(*tween, where / "tween");
  }
  fields.finish();
  return gear;
}

}  // namespace

std::vector<GearData> readGears(const Json& value, const Where& where, const ItemContext& context,
                                const ChildData& child) {
  if (!value.is_array()) fail(where, "expected a list");
  std::vector<GearData> gears;
  std::set<GearType> types;
  for (std::size_t i = 0; i < value.size(); ++i) {
    Where gearWhere = where / ("gear " + std::to_string(i));
    gears.push_back(readGear(value[i], gearWhere, context, child));
    // The type is known only once the gear is read, so the check follows. Two "xy" settings fail
    // even when they name different controllers, so a child has at most one setting of each type.
    if (!types.insert(gears.back().type).second) fail(gearWhere / "type", "a second setting of the same type");
  }
  return gears;
}

}  // namespace ui::detail
