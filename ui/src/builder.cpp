/*
 * Builds live object trees from package data by recursion: buildItem() fills a component through
 * buildComponent(), which makes each child with buildChild(), and that goes back to buildItem()
 * for a child that is itself an item. An inner component is therefore finished, its onConstruct()
 * run, before its container links siblings or applies pages. Links come after controllers and
 * children because they look both up by name. Nothing is kept between calls.
 */
#include "builder.h"

#include <tuple>

#include "engine/log.h"
#include "object_extras.h"
#include "ui/button.h"
#include "ui/controller.h"
#include "ui/graph.h"
#include "ui/group.h"
#include "ui/image.h"
#include "ui/list.h"
#include "ui/loader.h"
#include "ui/movie_clip.h"
#include "ui/packages.h"
#include "ui/progress_bar.h"
#include "ui/root.h"
#include "ui/slider.h"
#include "ui/text_field.h"
#include "ui/transition.h"

namespace ui::detail {

std::shared_ptr<Object> Builder::buildItem(const PackageData& package, const ItemData& item,
                                           const ChildData* asChild) {
  const std::string url = itemURL(package, item);
  auto object = ObjectFactory::create(url, item.kind);
  if (!object) return nullptr;
  object->packageName_ = package.name;
  object->itemName_ = item.name;
  object->itemURL_ = url;
  object->name_ = item.name;
  // The class the factory returned decides this, not item.kind: an object that is no Component
  // gets only size, pivot and look.
  if (auto* component = dynamic_cast<Component*>(object.get())) {
    buildComponent(*component, package, item);
  } else {
    object->setSize(item.width, item.height, true);
    object->setPivot(item.pivotX, item.pivotY, item.pivotAsAnchor);
    if (item.look) object->setLook(*item.look);
  }
  // The element's settings override the item's: a component is first built at its own width, say
  // 200, and an element width of 300 then resizes it with children and relations in place.
  if (asChild) {
    applyElement(*object, *asChild);
    if (auto* component = dynamic_cast<Component*>(object.get())) {
      for (const auto& [name, page] : asChild->pages) {
        if (auto controller = component->getController(name)) controller->setSelectedPage(page, false);
      }
    }
  }
  setupKind(*object, item, asChild);
  object->onConstruct();
  if (auto* component = dynamic_cast<Component*>(object.get())) {
    // buildComponent() adds transitions in item order, so index i means the same one in both
    // lists; the second bound covers a component holding fewer.
    for (std::size_t i = 0; i < item.transitions.size() && i < component->transitions_.size(); ++i) {
      const auto& t = item.transitions[i];
      if (t.autoPlay) component->transitions_[i]->play(t.autoPlayTimes, t.autoPlayDelay);
    }
  }
  return object;
}

void Builder::buildComponent(Component& component, const PackageData& package, const ItemData& item) {
  component.setSize(item.width, item.height, true);
  component.setPivot(item.pivotX, item.pivotY, item.pivotAsAnchor);
  component.setOpaque(item.opaque);
  component.setClipsChildren(item.overflow != Overflow::Visible);
  if (item.look) component.setLook(*item.look);
  for (const auto& c : item.controllers) component.addController(std::make_shared<Controller>(c));
  // linkChildren() pairs children_[i] with item.children[i], so one child goes in per entry, in
  // the same order.
  for (const auto& c : item.children) {
    auto child = buildChild(package, c);
    component.insertChild(child, component.numChildren());
  }
  linkChildren(component, item);
  addRelations(component, nullptr, item.relations);
  for (const auto& t : item.transitions) component.addTransition(std::make_shared<Transition>(t));
  // Last, so that the gears attached by linkChildren() are there when the starting pages are
  // applied.
  for (auto& c : component.controllers_) component.applyController(*c, false);
}

std::shared_ptr<Object> Builder::buildChild(const PackageData& package, const ChildData& child) {
  std::shared_ptr<Object> object;
  switch (child.kind) {
    case ChildKind::Image: {
      auto image = std::make_shared<Image>();
      if (child.look) image->look_ = *child.look;
      object = image;
      break;
    }
    case ChildKind::Graph: {
      auto graph = std::make_shared<Graph>();
      if (child.graph) graph->setShape(*child.graph);
      object = graph;
      break;
    }
    case ChildKind::Text: {
      auto text = std::make_shared<TextField>();
      if (child.text) text->setFormat(*child.text);
      object = text;
      break;
    }
    case ChildKind::Loader: object = std::make_shared<Loader>(); break;
    case ChildKind::List: object = std::make_shared<List>(); break;
    case ChildKind::Group: object = std::make_shared<Group>(); break;
    case ChildKind::MovieClip: {
      auto clip = std::make_shared<MovieClip>();
      if (child.movieClip) clip->setFrames(*child.movieClip);
      object = clip;
      break;
    }
    case ChildKind::Component: {
      // An item id is looked up in this package first, then the URL, which may lead to another
      // package and so replaces owner too. buildItem() applies the element itself, hence the
      // direct return past the code below.
      const ItemData* item = child.item.empty() ? nullptr : findItem(package, child.item);
      const PackageData* owner = &package;
      if (!item) std::tie(owner, item) = Packages::findURL(child.url);
      if (item && owner) return buildItem(*owner, *item, &child);
      engine::logError("UI item '" + child.url + "' of element '" + child.name + "' is not available");
      // An empty component takes the unavailable item's place, which keeps child indexes matching
      // the data.
      object = std::make_shared<Component>();
      break;
    }
  }
  if (!child.url.empty()) {
    auto [owner, item] = Packages::findURL(child.url);
    if (owner && item) {
      object->packageName_ = owner->name;
      object->itemName_ = item->name;
      object->itemURL_ = child.url;
    }
  }
  applyElement(*object, child);
  if (child.kind == ChildKind::Loader && child.loader) static_cast<Loader&>(*object).setSettings(*child.loader);
  if (child.kind == ChildKind::List) {
    auto& list = static_cast<List&>(*object);
    if (child.list) {
      ListData settings = *child.list;
      // Left out of the settings because the loop makes the entries one by one. An entry that
      // yields no object is skipped; an absent title or icon leaves the item's own, while a
      // present empty one is still set.
      settings.entries.clear();
      list.setSettings(settings);
      for (const auto& entry : child.list->entries) {
        auto made = list.addItemFromPool(entry.item);
        if (!made) continue;
        if (!entry.name.empty()) made->setName(entry.name);
        if (entry.title) made->setText(*entry.title);
        if (entry.icon) made->setIcon(*entry.icon);
      }
    }
  }
  return object;
}

void Builder::applyElement(Object& object, const ChildData& child) {
  object.name_ = child.name;
  object.customData_ = child.data;
  // A component element of 0 x 0 keeps its item's size; with 120 x 0 both values are applied,
  // height 0 included. Other kinds take their size from here even when it is zero.
  if (child.width > 0 || child.height > 0 || child.kind != ChildKind::Component) {
    object.setSize(child.width, child.height, true);
  }
  object.setPivot(child.pivotX, child.pivotY, child.pivotAsAnchor);
  object.setPosition(child.x, child.y);
  object.setScale(child.scaleX, child.scaleY);
  object.setRotation(child.rotation);
  object.setAlpha(child.alpha);
  object.setVisible(child.visible);
  object.setTouchable(child.touchable);
  object.setGrayed(child.grayed);
  object.setDraggable(child.draggable);
  object.setSortingOrder(child.sortingOrder);
  if (child.kind == ChildKind::Component && child.look) object.setLook(*child.look);
}

void Builder::linkChildren(Component& component, const ItemData& item) {
  for (std::size_t i = 0; i < item.children.size(); ++i) {
    const ChildData& data = item.children[i];
    Object& child = *component.children_[i];
    if (!data.group.empty()) {
      // All children exist by now, so a group may come later in the list than its members. A name
      // that belongs to something other than a Group links nothing.
      if (auto group = std::dynamic_pointer_cast<Group>(component.getChild(data.group))) child.setGroup(group);
    }
    for (const auto& gear : data.gears) {
      auto controller = component.getController(gear.controller);
      if (!controller) continue;
      // Stores the value the child has from its element settings, before the starting pages of
      // this component are applied.
      child.extras().gears.push_back(Gear{controller, gear, currentGearValue(child, gear.type)});
    }
    addRelations(child, &component, data.relations);
  }
}

void Builder::addRelations(Object& object, Component* holder, const std::vector<RelationData>& relations) {
  for (const auto& r : relations) {
    std::shared_ptr<Object> target;
    switch (r.target) {
      // Kept by kind without an object, as an item's own component has no container yet at this
      // point.
      case RelationTarget::Parent: object.extras().relations.push_back({RelationTarget::Parent, {}, r.types}); continue;
      case RelationTarget::Root: target = Root::instance().shared_from_this(); break;
      // A component's own relations come with a null holder, so a sibling target is dropped.
      case RelationTarget::Sibling: target = holder ? holder->getChild(r.sibling) : nullptr; break;
    }
    if (!target) continue;
    for (RelationType type : r.types) object.addRelation(target, type);
  }
}

// Tests the object's class, so a registered subclass of Button is set up too. Settings on the
// element replace the item's as a whole: an element that gives only a title does not inherit the
// item's mode.
void Builder::setupKind(Object& object, const ItemData& item, const ChildData* asChild) {
  if (auto* button = dynamic_cast<Button*>(&object)) {
    const auto& data = asChild && asChild->button ? asChild->button : item.button;
    button->setup(data.value_or(ButtonData{}));
  } else if (auto* slider = dynamic_cast<Slider*>(&object)) {
    const auto& data = asChild && asChild->slider ? asChild->slider : item.slider;
    slider->setup(data.value_or(SliderData{}));
  } else if (auto* bar = dynamic_cast<ProgressBar*>(&object)) {
    const auto& data = asChild && asChild->progressBar ? asChild->progressBar : item.progressBar;
    bar->setup(data.value_or(ProgressBarData{}));
  }
}

}  // namespace ui::detail
