// Loading the fixture package, and the errors of broken packages.
#include "ui/format/package_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/engine.h"
#include "engine/fatal_error.h"
#include "engine/log.h"
#include "engine/temp_dir.h"
#include "ui/format/package_stamps.h"
#include "ui/packages.h"

namespace {

using Json = nlohmann::ordered_json;

// Built from the source directory given at compile time, so the tests find the fixture from any
// working directory.
const std::filesystem::path kFixture = std::filesystem::path(VELMORA_SOURCE_DIR) / "tests/ui/fixture/UITest";

// Throws when the item is missing, because a function that returns a reference cannot use ASSERT;
// the test then fails with the name. The reference points into package, which must outlive it.
const ui::ItemData& item(const ui::PackageData& package, const char* name) {
  const ui::ItemData* found = ui::findItem(package, name);
  if (!found) throw std::runtime_error(std::string("no item ") + name);
  return *found;
}

// Like item(), for a child of one item: a missing name ends the test with a message instead of a
// null dereference.
const ui::ChildData& child(const ui::ItemData& owner, const char* name) {
  const ui::ChildData* found = ui::findChild(owner, name);
  if (!found) throw std::runtime_error(std::string("no child ") + name);
  return *found;
}

// Loads the fixture anew for each test and keeps the plain data model. No engine is needed, as no
// objects are created from it.
class FixturePackage : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto loaded = ui::loadPackage(kFixture, &error);
    // A fatal failure in SetUp makes the test body be skipped, so the tests can take package_ as
    // loaded.
    ASSERT_TRUE(loaded) << error;
    package_ = std::move(*loaded);
  }
  ui::PackageData package_;
};

TEST_F(FixturePackage, KeepsListingOrderAndUrls) {
  EXPECT_EQ(package_.name, "UITest");
  std::vector<std::string> names;
  for (const auto& entry : package_.items) names.push_back(entry.name);
  // The order is the listing in package.json, neither alphabetical nor the order in which a
  // directory gives its files.
  EXPECT_EQ(names, (std::vector<std::string>{"Screen", "Button", "Slider1", "Slider1_grip", "ProgressBar1",
                                             "ListEntry", "Panel", "Tag", "picMask"}));
  // A URL is the package id followed by the item id with nothing between them: t3stpkg0 and c0be9h
  // here.
  EXPECT_EQ(ui::itemURL(package_, item(package_, "Button")), "ui://t3stpkg0c0be9h");
  // Addresses are compared: the search by id must give the very element in package_.items, not an
  // equal copy.
  EXPECT_EQ(ui::findItemById(package_, "9ent01"), &item(package_, "ListEntry"));
  EXPECT_EQ(item(package_, "Slider1").kind, ui::ItemKind::Slider);
  // An item that is not exported is still loaded and can be found by name.
  EXPECT_FALSE(item(package_, "Tag").exported);
}

TEST_F(FixturePackage, ChildrenInIndexOrderWithKinds) {
  const auto& screen = item(package_, "Screen");
  // Display order rests on this order, so both the names and the kinds are compared position by
  // position.
  std::vector<std::pair<std::string, ui::ChildKind>> expected = {
      {"bg", ui::ChildKind::Graph},          {"logo", ui::ChildKind::Image},
      {"mask", ui::ChildKind::Image},        {"title", ui::ChildKind::Text},
      {"btnStart", ui::ChildKind::Component}, {"btnBack", ui::ChildKind::Component},
      {"panel", ui::ChildKind::Component},   {"glist", ui::ChildKind::List},
      {"glist2", ui::ChildKind::List},       {"loaderIcon", ui::ChildKind::Loader},
      {"slider", ui::ChildKind::Component},  {"progress", ui::ChildKind::Component},
      {"clip", ui::ChildKind::MovieClip},    {"virus", ui::ChildKind::Graph},
      {"grp", ui::ChildKind::Group}};
  // Fatal, because the loop below indexes both sequences by the same i.
  ASSERT_EQ(screen.children.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(screen.children[i].name, expected[i].first) << i;
    EXPECT_EQ(screen.children[i].kind, expected[i].second) << i;
  }
}

TEST_F(FixturePackage, ControllersResolvePagesByNameOrIndex) {
  const auto& screen = item(package_, "Screen");
  ASSERT_EQ(screen.controllers.size(), 2u);
  EXPECT_EQ(screen.controllers[0].selected, 0);
  // An id need not be the index: here the page at index 2 has the id 2, while the page at index 1
  // of the next controller has the id n1.
  EXPECT_EQ(screen.controllers[0].pages[2].id, "2");
  const ui::ControllerData& mode = screen.controllers[1];
  EXPECT_EQ(mode.selected, 1);  // written as "night"
  EXPECT_EQ(mode.pages[1].id, "n1");
  // Pages are found by name and given as an index; a name that no page has gives -1 instead of an
  // error.
  EXPECT_EQ(ui::findPage(mode, "day"), 0);
  EXPECT_EQ(ui::findPage(mode, "noon"), -1);
}

TEST_F(FixturePackage, ItemReferencesByNameAndUrlResolveToTheSameItem) {
  const auto& screen = item(package_, "Screen");
  const auto& start = child(screen, "btnStart");
  const auto& back = child(screen, "btnBack");
  // Whichever way a child refers to its item, the loader fills in name, URL and kind, so later
  // code need not tell the two forms apart.
  for (const ui::ChildData* button : {&start, &back}) {
    EXPECT_EQ(button->item, "Button");
    EXPECT_EQ(button->url, "ui://t3stpkg0c0be9h");
    EXPECT_EQ(button->itemKind, ui::ItemKind::Button);
  }
  EXPECT_EQ(start.width, 200);  // the item's size when the child gives none
  // This child gives its own width, which wins over the 200 of the item.
  EXPECT_EQ(back.width, 160);
}

TEST_F(FixturePackage, ChildSettingsOverrideTheItemsOwn) {
  const auto& screen = item(package_, "Screen");
  const auto& start = child(screen, "btnStart");
  // Fatal, since the settings are dereferenced right after; a child without button settings would
  // have none.
  ASSERT_TRUE(start.button);
  EXPECT_EQ(start.button->title, "开始");
  EXPECT_EQ(start.button->sound, "click");  // kept from the item
  EXPECT_EQ(start.button->downEffect, ui::DownEffect::Scale);
  // The click names a controller and a page of the screen that holds the button, not of the button
  // itself.
  ASSERT_TRUE(start.button->click);
  EXPECT_EQ(start.button->click->controller, "c1");
  EXPECT_EQ(start.button->click->page, "levels1");

  const auto& slider = child(screen, "slider");
  ASSERT_TRUE(slider.slider);
  // The child's settings reach the model with the item's: a slider child needs no second lookup of
  // its item to learn its value, maximum and whole-number flag.
  EXPECT_EQ(slider.slider->value, 75);
  EXPECT_EQ(slider.slider->max, 100);
  EXPECT_TRUE(slider.slider->wholeNumbers);
  const auto& progress = child(screen, "progress");
  ASSERT_TRUE(progress.progressBar);
  EXPECT_EQ(progress.progressBar->value, 10);
  EXPECT_EQ(progress.progressBar->titleType, ui::ProgressTitle::ValueAndMax);
}

TEST_F(FixturePackage, ImageItemsAreCopiedAsLooks) {
  const auto& screen = item(package_, "Screen");
  const auto& mask = child(screen, "mask");
  // The look is a copy of the image item's drawing, and source keeps the name of the item it came
  // from.
  ASSERT_TRUE(mask.look);
  EXPECT_EQ(mask.look->source, "picMask");
  EXPECT_EQ(mask.url, "ui://t3stpkg0pic0m1");
  EXPECT_EQ(mask.width, 64);
  ASSERT_EQ(mask.look->primitives.size(), 2u);
  EXPECT_EQ(mask.look->primitives[1].text, "😷");
  // A six-digit colour gets the alpha 255.
  EXPECT_EQ(mask.look->primitives[0].lineColor, (ui::Color{0x3a, 0x7b, 0xd5, 0xff}));

  const auto& clip = child(screen, "clip");
  ASSERT_TRUE(clip.movieClip);
  ASSERT_EQ(clip.movieClip->frames.size(), 3u);
  // Frames name images too and get their looks the same way.
  EXPECT_EQ(clip.movieClip->frames[2].look.source, "picMask");
  EXPECT_FLOAT_EQ(clip.movieClip->frames[1].addDelay, 0.1f);

  const auto& logo = child(screen, "logo");
  const ui::Primitive& roof = logo.look->primitives[1];
  EXPECT_EQ(roof.shape, ui::PrimitiveShape::Polygon);
  EXPECT_EQ(roof.points.size(), 3u);
  // The polygon's box is checked along with its three points.
  EXPECT_EQ(roof.w, 160);  // the polygon's bounding box
  EXPECT_EQ(roof.y, 20);
}

TEST_F(FixturePackage, GearsKeepPagesAndTweens) {
  const auto& screen = item(package_, "Screen");
  const auto& panel = child(screen, "panel");
  ASSERT_EQ(panel.gears.size(), 1u);
  const ui::GearData& xy = panel.gears[0];
  // The gear belongs to the panel, but its pages are those of a controller of the screen.
  EXPECT_EQ(xy.type, ui::GearType::XY);
  ASSERT_TRUE(xy.tween);
  EXPECT_FLOAT_EQ(xy.tween->duration, 0.3f);
  ASSERT_EQ(xy.pages.size(), 3u);
  EXPECT_EQ(xy.pages[1].page, "levels1");
  // On levels1 the panel is moved to x -300.
  EXPECT_EQ(xy.pages[1].value.x, -300);

  const auto& back = child(screen, "btnBack");
  ASSERT_EQ(back.gears.size(), 1u);
  EXPECT_EQ(back.gears[0].type, ui::GearType::Visible);
  EXPECT_EQ(back.gears[0].pages.size(), 2u);

  const auto& logo = child(screen, "logo");
  // A gear that switches images holds whole looks, resolved like those of image children, so
  // changing the page needs no search in the package.
  ASSERT_TRUE(logo.gears[0].pages[0].value.look);
  EXPECT_EQ(logo.gears[0].pages[0].value.look->source, "picMask");

  const auto& title = child(screen, "title");
  EXPECT_EQ(title.gears[0].pages[1].value.text, "第二章");
  EXPECT_EQ(title.text->text, "口罩大作战");
  // The group is kept by name; a name that is not a group is refused, as a broken case further
  // down shows.
  EXPECT_EQ(title.group, "grp");
}

TEST_F(FixturePackage, ListsResolveTheirEntries) {
  const auto& screen = item(package_, "Screen");
  const auto& glist = child(screen, "glist");
  ASSERT_TRUE(glist.list);
  // The default item is held as a URL, package id t3stpkg0 and item id 9ent01, which is ListEntry.
  EXPECT_EQ(glist.list->defaultItem, "ui://t3stpkg09ent01");
  EXPECT_EQ(glist.list->entries.size(), 3u);
  EXPECT_EQ(glist.list->layout, ui::ListLayout::Row);
  const auto& glist2 = child(screen, "glist2");
  ASSERT_EQ(glist2.list->entries.size(), 3u);
  EXPECT_EQ(glist2.list->entries[0].item, "");
  // An entry can name another item than the default one, here Tag, and is held by URL as well.
  EXPECT_EQ(glist2.list->entries[1].item, "ui://t3stpkg0tag0x1");
  EXPECT_EQ(glist2.list->entries[2].title, "🚪");
}

TEST_F(FixturePackage, RelationsOfChildrenAndOfTheItem) {
  const auto& screen = item(package_, "Screen");
  ASSERT_EQ(screen.relations.size(), 1u);
  // The item's own relation is to the root, while the child's below is to the parent that holds
  // it.
  EXPECT_EQ(screen.relations[0].target, ui::RelationTarget::Root);
  EXPECT_EQ(screen.relations[0].types, (std::vector<ui::RelationType>{ui::RelationType::Size}));
  const auto& back = child(screen, "btnBack");
  ASSERT_EQ(back.relations.size(), 1u);
  EXPECT_EQ(back.relations[0].target, ui::RelationTarget::Parent);
  EXPECT_EQ(back.relations[0].types[0], ui::RelationType::Right);
}

TEST_F(FixturePackage, TransitionsKeepEveryItemType) {
  const auto& screen = item(package_, "Screen");
  ASSERT_EQ(screen.transitions.size(), 2u);
  const ui::TransitionData& t0 = screen.transitions[0];
  EXPECT_TRUE(t0.autoPlay);
  EXPECT_FLOAT_EQ(t0.autoPlayDelay, 0.5f);
  // A set counts each type once however many steps use it, so 10 means ten different types among
  // t0's steps.
  std::set<ui::TransitionItemType> types;
  for (const auto& entry : t0.items) types.insert(entry.type);
  EXPECT_EQ(types.size(), 10u);

  const auto& moveIn = t0.items[1];
  EXPECT_EQ(moveIn.type, ui::TransitionItemType::XY);
  ASSERT_TRUE(moveIn.tween);
  EXPECT_EQ(moveIn.tween->ease, ui::Ease::BackOut);
  // A tweened step has two ends: value is where it starts and end where it arrives, here from y
  // -120 to 40.
  EXPECT_EQ(moveIn.value.y, -120);
  EXPECT_EQ(moveIn.end.y, 40);

  const auto& yOnly = t0.items[7];
  // A step may set one coordinate and leave the other unset, so that playing it does not disturb
  // x.
  EXPECT_FALSE(yOnly.value.x);
  EXPECT_EQ(yOnly.value.y, 160);

  const auto& scale = t0.items[4];
  // The repeat count may be negative, so the range check on integers must let -1 through.
  EXPECT_EQ(scale.tweenRepeat, -1);
  EXPECT_TRUE(scale.yoyo);

  const auto& page = t0.items[8];
  EXPECT_EQ(page.target, "");
  // This step names no child: the controller is the screen's own c1, and its page is resolved
  // there.
  EXPECT_EQ(page.controller, "c1");
  EXPECT_EQ(page.page, "levels2");
  const auto& nested = t0.items[10];
  // A step may play another transition, here blink, and says how many times.
  EXPECT_EQ(nested.transition, "blink");
  EXPECT_EQ(nested.times, 2);
  const auto& sound = t0.items[12];
  EXPECT_EQ(sound.sound, "click");
  EXPECT_FLOAT_EQ(sound.volume, 0.5f);
}

// --- Broken packages ---

// A small valid package; each case breaks one thing in it.
std::map<std::string, Json> validPackage() {
  // Built anew by each call, so a case can damage its copy without touching the next one. The keys
  // are file names, as writePackage writes them.
  std::map<std::string, Json> files;
  files["package.json"] = Json::parse(R"({"name": "Pkg", "id": "pkg00001", "items": ["Main", "Part", "pic"]})");
  // The cases address these children by position: 0 is the graph n0, 1 the button part, 2 the
  // movie clip, 3 the group. Adding or moving a child here shifts what they break.
  files["Main.json"] = Json::parse(R"({
    "id": "main01", "name": "Main", "kind": "component", "exported": true, "size": [100, 100],
    "controllers": [{"name": "c1", "pages": ["a", "b"]}],
    "children": [
      {"name": "n0", "kind": "graph", "graph": {"fill": "#ff0000"}},
      {"name": "part", "item": "Part", "button": {"click": {"controller": "c1", "page": "b"}},
       "gears": [{"controller": "c1", "type": "xy", "pages": {"a": [0, 0]}}]},
      {"name": "clip", "kind": "movieclip", "movieclip": {"frames": [{"look": "pic"}]}},
      {"name": "grp", "kind": "group"}
    ],
    "transitions": [{"name": "t0", "items": [
      {"time": 0, "target": "n0", "type": "alpha", "value": 1},
      {"time": 0, "target": "part", "type": "transition", "transition": "flash"}
    ]}]})");
  // Main depends on two things in here: the transition flash, which its t0 plays on part, and the
  // item itself. The pages up and down serve the case that asks for a page over.
  files["Part.json"] = Json::parse(R"({
    "id": "part01", "name": "Part", "kind": "button", "exported": true, "size": [10, 10],
    "controllers": [{"name": "button", "pages": ["up", "down"]}],
    "transitions": [{"name": "flash", "items": []}]})");
  // Used by the single frame of Main's clip, so that a broken image reference can be tested.
  files["pic.json"] = Json::parse(R"({
    "id": "pic001", "name": "pic", "kind": "image",
    "look": {"primitives": [{"shape": "text", "text": "🦠"}]}})");
  return files;
}

// One way to damage the valid package, and the pieces of text that show that the error points at
// the right place. The order of the pieces within the error is not checked.
struct BrokenCase {
  const char* label;
  std::function<void(std::map<std::string, Json>&)> breakIt;
  std::vector<std::string> expected;  // fragments the error must contain
};

// The index must be 0 to 3. The non-const operator[] of nlohmann::json fills an array up with
// nulls instead of failing on a larger one.
Json& childAt(std::map<std::string, Json>& files, std::size_t index) { return files["Main.json"]["children"][index]; }

// Built on the first call and shared after that; the functions in it change just the files handed
// to them.
const std::vector<BrokenCase>& brokenCases() {
  static const std::vector<BrokenCase> cases = {
      {"unknown child kind", [](auto& f) { childAt(f, 0)["kind"] = "sprite"; },
       {"Main.json", "item \"Main\"", "child 0 \"n0\"", "unknown value \"sprite\""}},
      {"member flag that is no flag", [](auto& f) { childAt(f, 0)["member"] = "no"; },
       {"Main.json", "child 0 \"n0\"", "member", "expected true or false"}},
      {"unknown key", [](auto& f) { childAt(f, 0)["visibel"] = false; },
       {"Main.json", "child 0 \"n0\"", "unknown key \"visibel\""}},
      {"duplicate item id", [](auto& f) { f["Part.json"]["id"] = "main01"; },
       {"Part.json", "item \"Part\"", "duplicate id \"main01\""}},
      {"bad item id", [](auto& f) { f["Part.json"]["id"] = "Part-1"; }, {"Part.json", "item \"Part\"", "bad id"}},
      {"missing item reference", [](auto& f) { childAt(f, 1)["item"] = "Nope"; },
       {"Main.json", "child 1", "no item \"Nope\""}},
      {"url of a missing item", [](auto& f) { childAt(f, 1)["item"] = "ui://pkg00001zzzz99"; },
       {"Main.json", "child 1", "no item for URL"}},
      {"bad colour", [](auto& f) { childAt(f, 0)["graph"]["fill"] = "#12345"; },
       {"Main.json", "child 0 \"n0\"", "graph: fill", "bad colour \"#12345\""}},
      {"bad element name", [](auto& f) { childAt(f, 0)["name"] = "n-0"; },
       {"Main.json", "child 0", "\"n-0\" is not a valid identifier"}},
      {"duplicate child name", [](auto& f) { childAt(f, 2)["name"] = "n0"; },
       {"Main.json", "child 2", "duplicate name \"n0\""}},
      {"gear on a missing page", [](auto& f) { childAt(f, 1)["gears"][0]["pages"] = Json::parse(R"({"c": [1, 1]})"); },
       {"Main.json", "child 1 \"part\"", "gear 0", "has no page \"c\""}},
      {"gear on a missing controller", [](auto& f) { childAt(f, 1)["gears"][0]["controller"] = "c9"; },
       {"Main.json", "child 1 \"part\"", "no controller \"c9\""}},
      {"colour gear on a button", [](auto& f) { childAt(f, 1)["gears"][0]["type"] = "color"; },
       {"Main.json", "child 1 \"part\"", "not possible for this kind of child"}},
      {"click on a missing page", [](auto& f) { childAt(f, 1)["button"]["click"]["page"] = "z"; },
       {"Main.json", "child 1 \"part\"", "click", "has no page \"z\""}},
      {"transition item on a missing child",
       [](auto& f) { f["Main.json"]["transitions"][0]["items"][0]["target"] = "ghost"; },
       {"Main.json", "transition \"t0\"", "item 0", "no child \"ghost\""}},
      {"transition item on a missing page",
       [](auto& f) {
         // The whole step is replaced, as a controller step has other keys than the alpha step it
         // stands for. The page q is neither a nor b.
         f["Main.json"]["transitions"][0]["items"][0] =
             Json::parse(R"({"type": "controller", "controller": "c1", "page": "q"})");
       },
       {"Main.json", "transition \"t0\"", "item 0", "has no page \"q\""}},
      {"controller of a child item",
       [](auto& f) {
         // With a target, the controller is looked up in the target's item: Part has one named
         // button, but its pages are up and down.
         f["Main.json"]["transitions"][0]["items"][0] =
             Json::parse(R"({"target": "part", "type": "controller", "controller": "button", "page": "over"})");
       },
       {"Main.json", "item 0", "has no page \"over\""}},
      {"missing child transition", [](auto& f) { f["Main.json"]["transitions"][0]["items"][1]["transition"] = "x"; },
       {"Main.json", "item 1", "no transition \"x\" in \"Part\""}},
      {"animation of a graph",
       [](auto& f) {
         // The target exists and the value is well formed; the fault is that n0 is a graph and has
         // nothing to play.
         f["Main.json"]["transitions"][0]["items"][0] =
             Json::parse(R"({"target": "n0", "type": "animation", "value": {"playing": true}})");
       },
       {"Main.json", "item 0", "names a movie clip"}},
      {"selected page out of range", [](auto& f) { f["Main.json"]["controllers"][0]["selected"] = 2; },
       {"Main.json", "controller \"c1\"", "no such page 2"}},
      {"group that is no group", [](auto& f) { childAt(f, 0)["group"] = "clip"; },
       {"Main.json", "child \"n0\"", "\"clip\" is not a group"}},
      {"look naming a missing image", [](auto& f) { childAt(f, 2)["movieclip"]["frames"][0]["look"] = "nope"; },
       {"Main.json", "child 2 \"clip\"", "frame 0", "no image item \"nope\""}},
      {"items holding each other",
       [](auto& f) { f["Part.json"]["children"] = Json::parse(R"([{"name": "back", "item": "Main"}])"); },
       {"item \"", "items create each other"}},
      {"list entry without an item",
       [](auto& f) { childAt(f, 3) = Json::parse(R"({"name": "l", "kind": "list", "list": {"entries": 2}})"); },
       {"Main.json", "child 3 \"l\"", "entry 0", "no \"defaultItem\""}},
      {"name differs from the file", [](auto& f) { f["Part.json"]["name"] = "Parts"; },
       {"Part.json", "item \"Part\"", "differs from the file name"}},
      {"unknown item kind", [](auto& f) { f["Part.json"]["kind"] = "window"; },
       {"Part.json", "item \"Part\"", "unknown value \"window\""}},
      // Integers an int does not hold, each of which would read as a small one.
      {"sorting order beyond 32 bits", [](auto& f) { childAt(f, 0)["sortingOrder"] = 4294967296; },
       {"Main.json", "item \"Main\"", "child 0 \"n0\"", "sortingOrder",
        "expected an integer from -2147483648 to 2147483647, found 4294967296"}},
      {"selected page beyond 32 bits",
       [](auto& f) { f["Main.json"]["controllers"][0]["selected"] = 4294967297; },
       {"Main.json", "controller \"c1\"", "selected", "expected an integer from", "found 4294967297"}},
      {"tween repeat below 32 bits",
       [](auto& f) {
         // Cut to 32 bits this would be -1, which is an accepted repeat count, so the mistake
         // would go unnoticed.
         f["Main.json"]["transitions"][0]["items"][0]["tween"] =
             Json::parse(R"({"duration": 1, "end": 0, "repeat": -4294967297})");
       },
       {"Main.json", "transition \"t0\"", "item 0", "repeat", "expected an integer from",
        "found -4294967297"}},
      {"list entries beyond 32 bits",
       [](auto& f) {
         // The group at index 3 is replaced by a list. The count is 2^32 + 2 and would read as 2
         // if cut to 32 bits.
         childAt(f, 3) = Json::parse(R"({"name": "l", "kind": "list", "list": {"entries": 4294967298}})");
       },
       {"Main.json", "child 3 \"l\"", "entries", "expected an integer from", "found 4294967298"}},
  };
  return cases;
}

void writePackage(const testing_support::TempDir& dir, const std::map<std::string, Json>& files) {
  // The directory must exist; the files go straight into it, which is the layout that loadPackage
  // takes.
  for (const auto& [name, json] : files) dir.write(name, json.dump(2));
}

// Adds the package written into <root>/ui/Pkg and creates its item "Main":
// the logged error when adding fails, else the fatal error of the creation
// (empty when both work).
std::string errorAddingByName(const testing_support::TempDir& root) {
  // Declared first so that it outlives the calls below, which log and create objects.
  engine::Engine engine;
  std::string logged;
  // The sink collects what addPackage logs, since its result says just whether it worked.
  const int sink = engine::Logger::instance().addSink(
      [&logged](engine::LogLevel, const std::string& text) { logged += text; });
  // The errors are expected here and would clutter the test output.
  engine::Logger::instance().setStderrEnabled(false);
  // Packages keeps its list for the whole process; a Pkg left by an earlier case would hide the
  // files of this one.
  ui::Packages::removeAll();
  ui::Packages::setAssetsRoot(root.path());
  std::string error;
  if (!ui::Packages::addPackage("Pkg")) {
    // A failure without a log entry still gives a text, so it cannot pass for success, which is
    // the empty string.
    error = logged.empty() ? "not added" : logged;
  } else {
    try {
      if (!ui::Packages::createObject("Pkg", "Main")) error = "not created";
    } catch (const engine::FatalError& fatal) {
      error = fatal.what();
      try {
        // Trying again must fail as well. If the second try works, the text says so, because a
        // broken item must not be taken as loaded after its first error.
        ui::Packages::createObject("Pkg", "Main");
        error += " (then created after all)";
      } catch (const engine::FatalError&) {
      }
    }
  }
  // The sink writes into the local string logged, so it has to go before the function returns.
  engine::Logger::instance().removeSink(sink);
  engine::Logger::instance().setStderrEnabled(true);
  ui::Packages::removeAll();
  return error;
}

void writePackageInAssets(const testing_support::TempDir& root, const std::map<std::string, Json>& files) {
  // Packages looks for a package under ui in the assets root; write is given paths in a folder
  // that already exists.
  std::filesystem::create_directories(root.path() / "ui" / "Pkg");
  for (const auto& [name, json] : files) root.write("ui/Pkg/" + name, json.dump(2));
}


// Guards the cases that follow: if the base were broken itself, they could fail to load for a
// reason other than the damage under test.
TEST(BrokenPackage, TheValidBaseLoads) {
  testing_support::TempDir dir, root;
  writePackage(dir, validPackage());
  std::string error;
  EXPECT_TRUE(ui::loadPackage(dir.path(), &error)) << error;
  writePackageInAssets(root, validPackage());
  // The empty string means that adding the package and creating Main both worked.
  EXPECT_EQ(errorAddingByName(root), "");
}

TEST(BrokenPackage, ChildrenHaveAMemberUnlessTheyOptOut) {
  testing_support::TempDir dir;
  auto files = validPackage();
  // Set on n0 alone; part says nothing about it and shows the default.
  childAt(files, 0)["member"] = false;
  writePackage(dir, files);
  std::string error;
  auto package = ui::loadPackage(dir.path(), &error);
  ASSERT_TRUE(package) << error;
  const auto& main = item(*package, "Main");
  EXPECT_FALSE(child(main, "n0").member);
  EXPECT_TRUE(child(main, "part").member);
}

// Read whole, or added by name (then at the latest when the item is created).
TEST(BrokenPackage, EachErrorNamesFileItemAndElement) {
  for (const BrokenCase& broken : brokenCases()) {
    SCOPED_TRACE(broken.label);
    // The same damaged files are written twice, flat for loadPackage and under ui/Pkg for the way
    // through Packages.
    testing_support::TempDir dir, root;
    auto files = validPackage();
    broken.breakIt(files);
    writePackage(dir, files);
    writePackageInAssets(root, files);
    std::string whole;
    EXPECT_FALSE(ui::loadPackage(dir.path(), &whole));
    // Both ways must give all the fragments, so a check made on just one of them shows up here.
    for (const std::string& error : {whole, errorAddingByName(root)}) {
      // Checked first, because an empty text means that the damage was accepted.
      EXPECT_FALSE(error.empty());
      for (const std::string& fragment : broken.expected) {
        EXPECT_NE(error.find(fragment), std::string::npos) << "missing \"" << fragment << "\" in: " << error;
      }
    }
  }
}

// Damage below the level of single values: files that are missing, unlisted or unreadable as JSON.
// An exception from the file system or the parser would end the test, so loadPackage has to turn
// it into an error text.
TEST(BrokenPackage, FileProblemsAreReportedNotThrown) {
  struct FileCase {
    const char* label;
    // Works on the written folder instead of the JSON values, since a missing or cut-off file
    // cannot be expressed as a Json.
    std::function<void(const testing_support::TempDir&)> breakIt;
    std::string expected;
  };
  std::vector<FileCase> cases = {
      {"truncated JSON", [](const auto& dir) { dir.write("Part.json", "{\"id\": \"part01\", "); },
       "Part.json: not valid JSON"},
      {"listed file missing", [](const auto& dir) { std::filesystem::remove(dir.path() / "pic.json"); },
       "pic.json: cannot read the file"},
      {"file not listed", [](const auto& dir) { dir.write("Extra.json", "{}"); }, "Extra.json: not listed"},
      {"no package.json", [](const auto& dir) { std::filesystem::remove(dir.path() / "package.json"); },
       "package.json: cannot read the file"},
      {"package.json not an object", [](const auto& dir) { dir.write("package.json", "[1, 2]"); },
       "package.json: expected an object"},
      {"item nested 150,000 deep",
       [](const auto& dir) {
         // The brackets balance, so the depth alone is at fault. It has to end in an error message
         // and not in a stack overflow, whether while parsing or while freeing the nested values.
         dir.write("Part.json", "{\"id\": \"part01\", \"size\": " + std::string(150000, '[') + "1" +
                                    std::string(150000, ']') + "}");
       },
       "Part.json: not valid JSON"},
      {"package.json nested 200,000 deep",
       [](const auto& dir) { dir.write("package.json", std::string(200000, '{') + std::string(200000, '}')); },
       "package.json: not valid JSON"},
  };
  for (const FileCase& broken : cases) {
    SCOPED_TRACE(broken.label);
    testing_support::TempDir dir;
    writePackage(dir, validPackage());
    // The valid files are written first, so each case differs from them in one point.
    broken.breakIt(dir);
    std::string error;
    EXPECT_FALSE(ui::loadPackage(dir.path(), &error));
    EXPECT_NE(error.find(broken.expected), std::string::npos) << error;
  }
  // The error pointer may be null: a failing load then returns nothing and writes no message.
  EXPECT_FALSE(ui::loadPackage("/nonexistent/velmora/package", nullptr));
}


// The valid package plus an item "Lone" that needs no other, written into <root>/ui/Pkg.
void writePackageWithLoneItem(const testing_support::TempDir& root) {
  // Lone refers to no other item, which lets the tests tell damage that concerns an item from
  // damage elsewhere in the folder.
  auto files = validPackage();
  files["Lone.json"] = Json::parse(
      R"({"id": "lone01", "name": "Lone", "kind": "component", "exported": true, "size": [100, 100]})");
  // Without the entry in the listing the folder would be refused, because a file that is not
  // listed is an error.
  files["package.json"]["items"].push_back("Lone");
  writePackageInAssets(root, files);
}

void stampPackage(const testing_support::TempDir& root, const std::filesystem::path& stamps) {
  std::string error;
  // A fatal failure leaves just this function, not the test that called it. Besides Pkg.stamps the
  // call leaves the compiled items in Pkg.items.
  ASSERT_TRUE(ui::writePackageStamps(root.path() / "ui" / "Pkg", stamps / "Pkg.stamps", &error)) << error;
}

// The package written into <root>/ui/Pkg, checked and added with its stamps in `stamps`, after `change`.
struct CheckedPackage {
  // The order matters: write, stamp, change, then point Packages at the folder. The stamps thus
  // describe the state before the change, and Packages first looks at the folder after it.
  explicit CheckedPackage(const std::function<void(const testing_support::TempDir& root)>& change) {
    writePackageWithLoneItem(root);
    // Ten seconds back, so that a file written right after the stamping has another time than its
    // stamp, even where file times are coarse.
    testing_support::setTimesBack(root.path() / "ui/Pkg", std::chrono::seconds(10));
    stampPackage(root, stamps.path());
    change(root);
    ui::Packages::removeAll();
    ui::Packages::setAssetsRoot(root.path());
    // Set after the assets root; the destructor takes it back, as both settings belong to the
    // whole process.
    ui::Packages::setStampsDir(stamps.path());
  }
  ~CheckedPackage() {
    // Runs before the members are destroyed, so Packages has let go of the folders before they are
    // removed.
    ui::Packages::setStampsDir("");
    ui::Packages::removeAll();
  }
  // The fatal error of `make`, or empty.
  static std::string fatalOf(const std::function<void()>& make) {
    try {
      // Catches FatalError alone; another exception goes on to the test and fails it.
      make();
    } catch (const engine::FatalError& fatal) {
      return fatal.what();
    }
    return {};
  }

  // Members are destroyed in reverse, so the engine goes first and the two folders after it.
  testing_support::TempDir root, stamps;
  engine::Engine engine;
};

// Written beside `file` and renamed over it, as editors save.
void replaceFile(const testing_support::TempDir& root, const std::string& file, const std::string& text) {
  // The file is complete before the rename puts it in place. The rename changes the folder too,
  // unlike a write into the existing file.
  root.write(file + ".new", text);
  std::filesystem::rename(root.path() / (file + ".new"), root.path() / file);
}

TEST(BrokenPackage, AFolderChangedSinceItWasCheckedIsReadWholeWhenAdded) {
  struct Change {
    const char* label;
    std::function<void(const testing_support::TempDir&)> make;
    const char* expected;
  };
  // All three can be noticed without opening an item file: the first two alter the folder itself,
  // the third alters package.json.
  const Change changes[] = {
      {"item file replaced",
       [](const auto& r) { replaceFile(r, "ui/Pkg/Part.json", "{\"id\": \"part01\", \"name\": "); },
       "Part.json: not valid JSON"},
      {"file added", [](const auto& r) { r.write("ui/Pkg/Extra.json", "{}"); }, "Extra.json: not listed"},
      {"package.json changed in place", [](const auto& r) { r.write("ui/Pkg/package.json", "{\"name\": "); },
       "package.json: not valid JSON"},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.label);
    // Must stay alive during the check below, since its destructor removes the package and the
    // files.
    CheckedPackage package(change.make);
    // requirePackage ends in a fatal error where addPackage would return false, so the text comes
    // from the exception.
    const std::string error = CheckedPackage::fatalOf([] { ui::Packages::requirePackage("Pkg"); });
    EXPECT_NE(error.find(change.expected), std::string::npos) << error;
  }
}

// Only the folder and package.json are looked at when the package is added; an
// item file changed in place is found when an item that needs it is first needed,
// and the folder is then read, and checked, whole.
TEST(BrokenPackage, AnItemFileChangedInPlaceIsFoundWhenItsItemIsFirstNeeded) {
  CheckedPackage package(
      [](const auto& r) { r.write("ui/Pkg/Part.json", "{\"id\": \"part01\", \"name\": "); });
  // Succeeds although Part.json is damaged, since nothing has needed Part yet.
  ASSERT_TRUE(ui::Packages::addPackage("Pkg"));
  EXPECT_NE(ui::Packages::createObject("Pkg", "Lone"), nullptr)
      << "items that do not need the changed file work";
  // Tried twice, because the first failure must not leave the item half loaded and usable the next
  // time.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::string error = CheckedPackage::fatalOf([] { ui::Packages::createObject("Pkg", "Main"); });
    EXPECT_NE(error.find("Part.json: not valid JSON"), std::string::npos) << error;
  }
}

// Once a change is found, every item not read yet comes from the JSON files, read
// and checked whole: a damage that the stamps cannot see is then found as well.
TEST(BrokenPackage, AChangeFoundLaterReadsTheFolderWholeFromThen) {
  // Lone.json changed behind the stamps' back (same size, same time), Part.json in place.
  const auto behindTheStamps = [](const testing_support::TempDir& root, const std::string& text) {
    // The new text must have the length of the old one: the time is put back, but nothing here
    // keeps the size.
    const auto lone = root.path() / "ui/Pkg/Lone.json";
    const auto time = std::filesystem::last_write_time(lone);
    root.write("ui/Pkg/Lone.json", text);
    std::filesystem::last_write_time(lone, time);
  };
  const auto partResized = [](const testing_support::TempDir& root) {
    std::ifstream in(root.path() / "ui/Pkg/Part.json");
    Json part = Json::parse(in);
    // Writing 12 for 10 keeps the length, so the new file time is what gives this change away. It
    // has to come last in the change, but its place among the files does not matter.
    part["size"] = {12, 10};
    root.write("ui/Pkg/Part.json", part.dump(2));
  };
  {
    SCOPED_TRACE("a valid change behind the stamps");
    CheckedPackage package([&](const auto& r) {
      std::ifstream in(r.path() / "ui/Pkg/Lone.json");
      std::string text{std::istreambuf_iterator<char>(in), {}};
      // Leaves just this function when it fails; the test goes on and fails at the checks below.
      ASSERT_NE(text.find("100"), std::string::npos) << text;
      // The first 100 in the file is the width, and 200 has as many digits, so the size stays the
      // same.
      behindTheStamps(r, text.replace(text.find("100"), 3, "200"));
      partResized(r);
    });
    ASSERT_TRUE(ui::Packages::addPackage("Pkg"));
    // Main needs Part, whose change is found here. Lone has to be asked for after this: asked for
    // earlier, it would have come from its compiled form.
    const ui::ItemData* main = ui::Packages::findItem("Pkg", "Main").second;
    ASSERT_NE(main, nullptr);
    // The child gives no size of its own, so it shows Part's new width of 12 instead of 10.
    EXPECT_EQ(child(*main, "part").width, 12);
    const ui::ItemData* lone = ui::Packages::findItem("Pkg", "Lone").second;
    ASSERT_NE(lone, nullptr);
    EXPECT_EQ(lone->width, 200) << "read from its file, not from its compiled form";
  }
  {
    SCOPED_TRACE("a damage behind the stamps");
    CheckedPackage package([&](const auto& r) {
      const auto size = std::filesystem::file_size(r.path() / "ui/Pkg/Lone.json");
      // As many braces as the file had bytes: the stamps still match, but the parser cannot read
      // it.
      behindTheStamps(r, std::string(size, '{'));
      partResized(r);
    });
    ASSERT_TRUE(ui::Packages::addPackage("Pkg"));
    // Main does not use Lone. The error names Lone.json because the change in Part.json makes the
    // whole folder be read.
    const std::string error = CheckedPackage::fatalOf([] { ui::Packages::createObject("Pkg", "Main"); });
    EXPECT_NE(error.find("Lone.json: not valid JSON"), std::string::npos) << error;
  }
}

// An item is compiled with the headers of the items it refers to (an image's
// look, a part's transitions): one of those changed in place, and the item is
// read from its file against the header as it is now.
TEST(BrokenPackage, AnItemCompiledWithAHeaderChangedSinceIsReadFromItsFile) {
  const auto edit = [](const testing_support::TempDir& root, const std::string& file, const std::string& from,
                       const std::string& to) {
    std::ifstream in(root.path() / "ui/Pkg" / file);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    // A missing text would leave the file as it was and the test without a change to find.
    ASSERT_NE(text.find(from), std::string::npos) << text;
    root.write("ui/Pkg/" + file, text.replace(text.find(from), from.size(), to));
  };
  {
    SCOPED_TRACE("image look changed");
    // Both emoji take four bytes in UTF-8, so the size of the file stays the same and its time has
    // to reveal the change.
    CheckedPackage package([&](const auto& r) { edit(r, "pic.json", "🦠", "😷"); });
    ASSERT_TRUE(ui::Packages::addPackage("Pkg"));
    const ui::ItemData* main = ui::Packages::findItem("Pkg", "Main").second;
    ASSERT_NE(main, nullptr);
    // Main.json is untouched; the new text arrives because the clip's frame copies the look of
    // pic. The at() calls throw on an empty list instead of reading past it.
    EXPECT_EQ(child(*main, "clip").movieClip->frames.at(0).look.primitives.at(0).text, "😷");
  }
  {
    SCOPED_TRACE("transition of a part renamed");
    // Main's t0 still plays flash on part, a name that Part no longer has after this.
    CheckedPackage package([&](const auto& r) { edit(r, "Part.json", "\"flash\"", "\"blinking\""); });
    ASSERT_TRUE(ui::Packages::addPackage("Pkg"));
    EXPECT_NE(ui::Packages::createObject("Pkg", "Lone"), nullptr);
    const std::string error = CheckedPackage::fatalOf([] { ui::Packages::createObject("Pkg", "Main"); });
    // The error names the file that holds the reference, not Part.json, which is valid by itself.
    EXPECT_NE(error.find("Main.json"), std::string::npos) << error;
    EXPECT_NE(error.find("flash"), std::string::npos) << error;
  }
}

// Without the items compiled with its stamps a folder is read, and checked, whole when
// it is added: a damage that the stamps cannot see is fatal at start.
TEST(BrokenPackage, AFolderAsCheckedWithoutItsCompiledItemsIsReadWholeWhenAdded) {
  // Part.json keeps its size and time, so going by the stamps the folder looks unchanged.
  CheckedPackage package([](const testing_support::TempDir& root) {
    const auto part = root.path() / "ui/Pkg/Part.json";
    const auto size = std::filesystem::file_size(part);
    const auto time = std::filesystem::last_write_time(part);
    root.write("ui/Pkg/Part.json", std::string(size, '{'));
    std::filesystem::last_write_time(part, time);
  });
  // Removed after the constructor but before the package is added. The stamps stay, so it is the
  // missing compiled items that call for the full read.
  std::filesystem::remove(package.stamps.path() / "Pkg.items");
  const std::string error = CheckedPackage::fatalOf([] { ui::Packages::requirePackage("Pkg"); });
  EXPECT_NE(error.find("Part.json: not valid JSON"), std::string::npos) << error;
}

TEST(BrokenPackage, ABrokenPackageGetsNoStamps) {
  testing_support::TempDir root, stamps;
  writePackageWithLoneItem(root);
  // Valid JSON, but an array where an item has to be an object, so the check itself has to refuse
  // it.
  root.write("ui/Pkg/Part.json", "[]");
  std::string error;
  EXPECT_FALSE(ui::writePackageStamps(root.path() / "ui" / "Pkg", stamps.path() / "Pkg.stamps", &error));
  EXPECT_NE(error.find("Part.json"), std::string::npos) << error;
  // Stamps left behind would mark a broken folder as checked, and a later start could then add it
  // without reading it whole.
  EXPECT_FALSE(std::filesystem::exists(stamps.path() / "Pkg.stamps"));
}

// Loads the fixture by two routes, through Packages and directly with loadPackage, and compares
// the results item by item.
TEST(ReadWhole, AFolderReadWholeGivesTheLoadersModel) {
  testing_support::TempDir root;
  std::filesystem::create_directories(root.path() / "ui");
  // Copies the files of the fixture into a folder that copy creates itself, while its parent ui
  // must already be there.
  std::filesystem::copy(kFixture, root.path() / "ui" / "UITest");
  std::string error;
  ASSERT_TRUE(ui::writePackageStamps(root.path() / "ui" / "UITest", root.path() / "UITest.stamps", &error)) << error;
  // With the compiled items in place the comparison would test those instead of the JSON files.
  std::filesystem::remove(root.path() / "UITest.items");  // from the item files
  engine::Engine engine;
  ui::Packages::removeAll();
  ui::Packages::setAssetsRoot(root.path());
  ui::Packages::setStampsDir(root.path());
  ASSERT_TRUE(ui::Packages::addPackage("UITest"));
  const ui::PackageData* lazy = ui::Packages::package("UITest");
  ASSERT_NE(lazy, nullptr);
  const auto whole = ui::loadPackage(kFixture, &error);
  ASSERT_TRUE(whole) << error;
  // Fatal, because the loop takes its count from whole and indexes lazy with it.
  ASSERT_EQ(lazy->items.size(), whole->items.size());
  for (std::size_t i = 0; i < whole->items.size(); ++i)
    EXPECT_TRUE(lazy->items[i] == whole->items[i]) << whole->items[i].name;
  // Reset before root goes out of scope and its folder is removed, so later tests do not look for
  // stamps there.
  ui::Packages::setStampsDir("");
  ui::Packages::removeAll();
}

}  // namespace
