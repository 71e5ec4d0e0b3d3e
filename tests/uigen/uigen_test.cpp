// The class generator: the model it reads from a package (which items get a
// class, their members and types, the forms of classes completed by hand);
// what the classes it generated for the fixture package (tests/ui/fixture/UITest,
// built with the tests) do when they run; the files it writes, its command line
// and the errors of broken packages.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "UITest/UITestBinder.h"
#include "UITest/UITestClasses.h"
#include "UITest/UITestMemberTable.h"
#include "UITest/UI_Screen.h"
#include "engine/temp_dir.h"
#include "ui/ui.h"
#include "ui/ui_test_support.h"
#include "uigen/generator.h"
#include "uitest/panel.h"

namespace {

using Json = nlohmann::ordered_json;

// Built from the source directory, so the tests find the package whatever directory they run in.
const std::filesystem::path kFixture = std::filesystem::path(VELMORA_SOURCE_DIR) / "tests/ui/fixture/UITest";
// As the build generates the fixture's classes.
const uigen::Completions kCompletions = {{"Panel", "uitest/panel.h"}};

// An empty nameSpace leaves the package's own name as the namespace, so types read
// UITest::UI_Button. A package that cannot be read throws with the reader's message, which fails
// the calling test with the reason.
uigen::PackageModel fixtureModel(const std::string& nameSpace = {}) {
  std::string error;
  auto model = uigen::readPackageModel(kFixture, nameSpace, kCompletions, &error);
  if (!model) throw std::runtime_error(error);
  return *model;
}

// Returns a reference into the model, valid only while that model lives. A caller that passes a
// temporary must copy the result within the same statement, as "auto screen =
// classOf(fixtureModel(), ...)" does; "const auto&" there would dangle. An unknown name throws, so
// callers need no null check.
const uigen::ClassModel& classOf(const uigen::PackageModel& model, const std::string& className) {
  for (const auto& entry : model.classes) {
    if (entry.className == className) return entry;
  }
  throw std::runtime_error("no class " + className);
}

// Returns a copy, so the text may outlive the list of files. A path that was not generated throws
// and fails the test with that path.
std::string fileText(const std::vector<uigen::GeneratedFile>& files, const std::string& path) {
  for (const auto& file : files) {
    if (file.path == path) return file.content;
  }
  throw std::runtime_error("no file " + path);
}

// Flattens members to pairs that gtest can compare and print as one list, in order. The index is
// left out; tests that care about it read Member::index.
std::vector<std::pair<std::string, std::string>> namesAndTypes(const std::vector<uigen::Member>& members) {
  std::vector<std::pair<std::string, std::string>> result;
  for (const auto& member : members) result.emplace_back(member.name, member.type);
  return result;
}

// Binary mode keeps the bytes as written, line ends included. A file that cannot be opened reads
// as an empty string, so a missing file shows up in the checks on its content.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// --- The model ---

TEST(UigenModel, ClassesOfExportedComponentItemsInOrdinalOrderOfUrl) {
  auto model = fixtureModel();
  std::vector<std::pair<std::string, std::string>> classes;
  for (const auto& entry : model.classes) classes.emplace_back(entry.url, entry.className);
  // Digits sort before letters; Tag (not exported) and picMask (an image) have no class.
  std::vector<std::pair<std::string, std::string>> expected = {
      {"ui://t3stpkg09ent01", "UI_ListEntry"},     {"ui://t3stpkg0a1b2c3", "UI_Screen"},
      {"ui://t3stpkg0c0be9h", "UI_Button"},        {"ui://t3stpkg0m18md1o7", "UI_Panel"},
      {"ui://t3stpkg0pgb0001", "UI_ProgressBar1"}, {"ui://t3stpkg0qrdkd14r", "UI_Slider1_grip"},
      {"ui://t3stpkg0qrdkd14s", "UI_Slider1"}};
  // Order counts here, not only the set: the URLs are compared character by character, so the
  // grip, ending in r, comes before its slider, ending in s.
  EXPECT_EQ(classes, expected);
  // The base follows the kind of the item: the slider's grip is a button in its own right, and a
  // plain component such as Screen falls back to ui::Component.
  EXPECT_EQ(classOf(model, "UI_Button").base, "ui::Button");
  EXPECT_EQ(classOf(model, "UI_Slider1_grip").base, "ui::Button");
  EXPECT_EQ(classOf(model, "UI_Slider1").base, "ui::Slider");
  EXPECT_EQ(classOf(model, "UI_ProgressBar1").base, "ui::ProgressBar");
  EXPECT_EQ(classOf(model, "UI_Screen").base, "ui::Component");
}

TEST(UigenModel, MembersInGroupAndIndexOrderTypedByKindOrClass) {
  // The copy matters: classOf returns a reference into the temporary model, which is gone after
  // this statement.
  auto screen = classOf(fixtureModel(), "UI_Screen");
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(namesAndTypes(screen.controllers),
            (Pairs{{"m_c1", "ui::Controller"}, {"m_mode", "ui::Controller"}}));
  EXPECT_EQ(namesAndTypes(screen.children), (Pairs{{"m_bg", "ui::Graph"},
                                                   {"m_logo", "ui::Image"},
                                                   {"m_mask", "ui::Image"},
                                                   {"m_title", "ui::TextField"},
                                                   {"m_btnStart", "UITest::UI_Button"},
                                                   {"m_btnBack", "UITest::UI_Button"},
                                                   {"m_panel", "UITest::UI_PanelForm"},
                                                   {"m_glist", "ui::List"},
                                                   {"m_glist2", "ui::List"},
                                                   {"m_loaderIcon", "ui::Loader"},
                                                   {"m_slider", "UITest::UI_Slider1"},
                                                   {"m_progress", "UITest::UI_ProgressBar1"},
                                                   {"m_clip", "ui::MovieClip"},
                                                   {"m_virus", "ui::Graph"},
                                                   {"m_grp", "ui::Group"}}));
  EXPECT_EQ(namesAndTypes(screen.transitions),
            (Pairs{{"m_t0", "ui::Transition"}, {"m_selected", "ui::Transition"}}));
  // Each class appears once and in alphabetical order, whatever the order of the children: two
  // buttons give one UI_Button, and UI_ProgressBar1 precedes UI_Slider1 although the slider is the
  // earlier child. For Panel the name is that of the form, which is the type its member has.
  EXPECT_EQ(screen.childClasses,
            (std::vector<std::string>{"UI_Button", "UI_PanelForm", "UI_ProgressBar1", "UI_Slider1"}));
  // A component item that is not exported gets the toolkit's type.
  auto panel = classOf(fixtureModel(), "UI_Panel");
  EXPECT_EQ(panel.children.back().type, "ui::Component");
}

TEST(UigenModel, AnItemCompletedByHandIsGeneratedAsItsForm) {
  // The loop keeps the whole temporary model alive, because its range is a data member of that
  // temporary.
  for (const auto& entry : fixtureModel().classes) {
    SCOPED_TRACE(entry.className);
    // Only Panel is listed in kCompletions. Its className stays UI_Panel, the name the
    // hand-written class bears, and generatedName alone gets the Form suffix, so the two classes
    // can stand side by side.
    const bool completed = entry.className == "UI_Panel";
    EXPECT_EQ(entry.generatedName, completed ? "UI_PanelForm" : entry.className);
    EXPECT_EQ(entry.completedIn, completed ? "uitest/panel.h" : "");
  }
}

TEST(UigenModel, NamespaceOptionRenamesTypesNotFiles) {
  auto model = fixtureModel("Other");
  EXPECT_EQ(model.nameSpace, "Other");
  // Child 4 is m_btnStart, whose type is a generated class and so carries the namespace. Toolkit
  // types such as ui::Graph do not depend on it.
  EXPECT_EQ(classOf(model, "UI_Screen").children[4].type, "Other::UI_Button");
  std::vector<std::string> renamed, plain;
  for (const auto& file : uigen::generateFiles(model).classes) renamed.push_back(file.path);
  for (const auto& file : uigen::generateFiles(fixtureModel()).classes) plain.push_back(file.path);
  // The paths keep the package's name as their folder under either namespace, so include lines
  // such as UITest/UI_Screen.h hold for both.
  EXPECT_EQ(renamed, plain);
}

// --- What the generated fixture classes do (built in three chunks, Panel completed by uitest/panel.h) ---

// The fixture package added, no class registered.
using GeneratedFixture = uitest::UiTest;

TEST_F(GeneratedFixture, TheBinderRegistersEveryClassOnceInOrdinalOrderOfItsUrlAcrossTheChunks) {
  UITest::UITestBinder::BindAll();
  std::vector<std::string> expected;
  // The expected order is taken from the model, which another test pins to the ordinal order of
  // the URLs. Spreading the classes over chunks must not show in the order of registration.
  for (const auto& entry : fixtureModel().classes) expected.push_back(entry.url);
  EXPECT_EQ(ui::ObjectFactory::extensionOrder(), expected);
  UITest::UITestBinder::BindAll();
  EXPECT_EQ(ui::ObjectFactory::extensionOrder(), expected) << "again: the same registrations";
}

TEST_F(GeneratedFixture, EveryMemberHoldsTheElementAtItsIndexWithItsType) {
  UITest::UITestBinder::BindAll();
  const uigen::PackageModel model = fixtureModel();
  // Equal sizes make sure the loop below misses no class. An entry for a class unknown to the
  // model would make classOf throw.
  ASSERT_EQ(UITest::memberTable().size(), model.classes.size());
  for (const ui::ClassEntry& entry : UITest::memberTable()) {
    SCOPED_TRACE(entry.item);
    // The table gives the bare item name, so "Panel" looks up UI_Panel, while entry.className is
    // the generated name, UI_PanelForm.
    const uigen::ClassModel& expected = classOf(model, std::string("UI_") + entry.item);
    EXPECT_EQ(entry.className, expected.generatedName);
    auto object = std::dynamic_pointer_cast<ui::Component>(entry.create());
    ASSERT_TRUE(object);
    // The object reports the item's class name even where the generated class is a form, hence
    // className here and generatedName above.
    EXPECT_EQ(object->qualifiedClassName(), "UITest." + expected.className);
    const std::vector<ui::BoundMember> members = entry.members(*object);
    std::vector<std::pair<std::string, std::string>> declared;
    for (const ui::BoundMember& member : members) declared.emplace_back(member.name, member.type);
    auto all = namesAndTypes(expected.controllers);
    for (const auto* group : {&expected.children, &expected.transitions}) {
      for (const auto& pair : namesAndTypes(*group)) all.push_back(pair);
    }
    // Must hold before the loops below: they step through members by position, and a list of
    // another length or order would pair the wrong elements or run past the end.
    ASSERT_EQ(declared, all);
    // One counter runs on through all three groups. For Screen, with 2 controllers, 15 children
    // and 2 transitions, they take positions 0 to 1, 2 to 16 and 17 to 18.
    std::size_t m = 0;
    for (const uigen::Member& member : expected.controllers)
      EXPECT_EQ(members[m++].object, object->getControllerAt(member.index).get()) << member.name;
    // member.index is the position within the component, not within the member list; the two part
    // ways once a child has no member.
    for (const uigen::Member& member : expected.children)
      EXPECT_EQ(members[m++].object, object->getChildAt(member.index).get()) << member.name;
    for (const uigen::Member& member : expected.transitions)
      EXPECT_EQ(members[m++].object, object->getTransitionAt(member.index).get()) << member.name;
    object->dispose();
  }
}

TEST_F(GeneratedFixture, AFormIsCreatedAsTheClassThatCompletesIt) {
  UITest::UITestBinder::BindAll();
  auto screen = UITest::UI_Screen::CreateInstance();
  ASSERT_TRUE(screen);
  // m_panel is typed as the form, which knows nothing of the class that completes it, so only a
  // run-time cast can show what was really created.
  auto panel = std::dynamic_pointer_cast<UITest::UI_Panel>(std::shared_ptr<ui::Object>(screen->m_panel));
  ASSERT_TRUE(panel) << "a child holds the completing class";
  EXPECT_EQ(panel->NumberId, 0);
  EXPECT_EQ(panel->m_ntili, panel->getChildAt(1)) << "bound by the form";
  EXPECT_EQ(panel->qualifiedClassName(), "UITest.UI_Panel");
  EXPECT_TRUE(UITest::UI_Panel::CreateInstance());

  // Starts again from an empty registry, so that the creators registered with completions play no
  // part in the second half.
  ui::ObjectFactory::clearExtensions();
  UITest::UITestClasses::registerAll();  // no completions: the form stands for itself
  // The registered creator now makes a plain UI_PanelForm. That is no UI_Panel, so the checked
  // cast in CreateInstance throws instead of returning null.
  EXPECT_THROW(UITest::UI_Panel::CreateInstance(), ui::InvalidCastError);
  auto form = UITest::UI_PanelForm::CreateInstance();
  ASSERT_TRUE(form);
  EXPECT_EQ(std::dynamic_pointer_cast<UITest::UI_Panel>(std::shared_ptr<ui::Object>(form)), nullptr);
}

// --- The files ---

TEST(UigenFiles, AClassHeaderIncludesTheToolkitHeadersOfItsBaseAndMembersOnly) {
  const auto files = uigen::generateFiles(fixtureModel()).classes;
  const std::string slider = fileText(files, "UITest/UI_Slider1.h");
  // The closing quote is part of the searched text, so only the full header name matches.
  for (const char* used : {"ui/slider.h", "ui/image.h", "ui/graph.h", "UITest/UI_Slider1_grip.h"}) {
    EXPECT_NE(slider.find(std::string("#include \"") + used + "\""), std::string::npos) << used;
  }
  // The umbrella header and the headers of element kinds the slider does not have must stay out;
  // otherwise a change to any of them would recompile this class for nothing.
  for (const char* unused : {"ui/ui.h", "ui/packages.h", "ui/controller.h", "ui/transition.h"}) {
    EXPECT_EQ(slider.find(std::string("#include \"") + unused + "\""), std::string::npos) << unused;
  }
  const std::string screen = fileText(files, "UITest/UI_Screen.h");
  for (const char* used :
       {"ui/component.h", "ui/controller.h", "ui/transition.h", "ui/text_field.h", "ui/movie_clip.h",
        "ui/list.h", "ui/loader.h", "ui/group.h", "UITest/UI_PanelForm.h"}) {
    EXPECT_NE(screen.find(std::string("#include \"") + used + "\""), std::string::npos) << used;
  }
}

TEST(UigenFiles, TheClassesGoToAsManySourcesAsChunksAndTheBinderApart) {
  const auto model = fixtureModel();
  // The fixture has seven classes, so 9 asks for more chunks than there are classes. There must
  // still be nine sources, up to src/classes8.cpp, so the number of files follows from the option
  // alone and not from the package.
  for (int chunks : {1, 3, 9}) {
    SCOPED_TRACE(chunks);
    std::set<std::string> sources;
    const auto files = uigen::generateFiles(model, chunks);
    for (const auto& file : files.classes) {
      if (file.path.starts_with("src/classes")) sources.insert(file.path);
    }
    EXPECT_EQ(sources.size(), static_cast<std::size_t>(chunks));
    EXPECT_TRUE(sources.contains("src/classes" + std::to_string(chunks - 1) + ".cpp"));
    // The binder comes in a list of its own, which lets the command line write it to another
    // directory with --binder-out.
    std::vector<std::string> binder;
    for (const auto& file : files.binder) binder.push_back(file.path);
    EXPECT_EQ(binder, (std::vector<std::string>{"UITest/UITestBinder.h", "src/binder.cpp"}));
  }
}

TEST(UigenFiles, OutputIsDeterministic) {
  // Each side reads the package anew, so the comparison covers the reading of the model as well as
  // the writing of the text.
  auto first = uigen::generateFiles(fixtureModel()).classes;
  auto second = uigen::generateFiles(fixtureModel()).classes;
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].path, second[i].path);
    EXPECT_EQ(first[i].content, second[i].content);
  }
}

TEST(UigenFiles, RewritesOnlyChangedFilesAndRemovesStaleClasses) {
  testing_support::TempDir out;
  auto files = uigen::generateFiles(fixtureModel()).classes;
  std::string error;
  // writeFiles returns the number of files it wrote; in an empty directory that is all of them.
  EXPECT_EQ(uigen::writeFiles(out.path(), "UITest", files, &error), static_cast<int>(files.size())) << error;
  auto table = out.path() / "src/member_table.cpp";
  // Taken before the second run: a file whose content is unchanged must keep its time, or a build
  // would compile everything that includes it again.
  auto stamp = std::filesystem::last_write_time(table);
  // Two leftovers that look like generated files, a class header and a chunk that is not in the
  // list, and one file that does not. Only the first two may be removed.
  out.write("UITest/UI_Gone.h", "old");
  out.write("src/classes7.cpp", "old");
  out.write("UITest/notes.txt", "kept");

  // One changed file out of the whole list, so the next call must return 1. The two removals do
  // not count in that number.
  files[0].content += "// changed\n";
  EXPECT_EQ(uigen::writeFiles(out.path(), "UITest", files, &error), 1) << error;
  EXPECT_EQ(std::filesystem::last_write_time(table), stamp);
  EXPECT_FALSE(std::filesystem::exists(out.path() / "UITest/UI_Gone.h"));
  EXPECT_FALSE(std::filesystem::exists(out.path() / "src/classes7.cpp"));
  EXPECT_TRUE(std::filesystem::exists(out.path() / "UITest/notes.txt"));
}

// The exit status tells the cases apart: 0 for success, 1 for a package that cannot be read, 2 for
// a wrong command line.
TEST(UigenCommandLine, WritesTheFilesWhatTheBuildNeedsToKnowAndTheStampOrFailsWithUsage) {
  testing_support::TempDir out, binder;
  const auto stamp = out.path() / "UITest.stamp";
  // Two chunks are numbered from 0, so src/classes1.cpp is the last. The binder goes to a
  // directory of its own, and its header must still appear in the list checked below.
  EXPECT_EQ(uigen::runCommandLine({"--package", kFixture.string(), "--out", out.path().string(),
                                   "--binder-out", binder.path().string(), "--complete",
                                   "Panel=uitest/panel.h", "--chunks", "2", "--stamp", stamp.string()}),
            0);
  EXPECT_TRUE(std::filesystem::exists(out.path() / "UITest/UI_Screen.h"));
  EXPECT_TRUE(std::filesystem::exists(out.path() / "UITest/UI_PanelForm.h"));
  EXPECT_TRUE(std::filesystem::exists(out.path() / "src/classes1.cpp"));
  EXPECT_TRUE(std::filesystem::exists(binder.path() / "src/binder.cpp"));
  EXPECT_TRUE(std::filesystem::exists(stamp));

  // The headers written, as a CMake list, each of them there.
  const std::string list = readFile(out.path() / "generated_files.cmake");
  std::size_t listed = 0;
  // Walks the quoted strings: "at" is an opening quote, the inner find gives its closing quote and
  // the outer find the next opening one. In "a" "b" the quotes lie at 0, 2, 4 and 6, so "at" goes
  // from 0 to 4. This relies on the quotes coming in pairs.
  for (std::size_t at = list.find('"'); at != std::string::npos;
       at = list.find('"', list.find('"', at + 1) + 1)) {
    const std::string header = list.substr(at + 1, list.find('"', at + 1) - at - 1);
    EXPECT_TRUE(std::filesystem::exists(header)) << header;
    ++listed;
  }
  // Seven classes and three more headers make ten. The exact count catches a header that is listed
  // twice or left out, which the check that each one exists cannot.
  EXPECT_EQ(listed, fixtureModel().classes.size() + 3)
      << "the classes, their registration, the member table, the binder";
  EXPECT_NE(list.find((binder.path() / "UITest/UITestBinder.h").string()), std::string::npos) << list;
  // The package's files, for the build to run uigen again when one changes.
  const std::string depfile = readFile(stamp.string() + ".d");
  // rfind with position 0 can match only at the very start, so this is a prefix test: the stamp is
  // the target of the rule, followed by paths that begin with the package directory.
  EXPECT_EQ(depfile.rfind(stamp.string() + ": " + kFixture.string(), 0), 0u) << depfile;
  for (const char* file : {"package.json", "Screen.json", "picMask.json"})
    EXPECT_NE(depfile.find((kFixture / file).string()), std::string::npos) << file;

  // The command line needs --out as well as --package; without it nothing can be written, which
  // counts as wrong usage.
  EXPECT_EQ(uigen::runCommandLine({"--package", kFixture.string()}), 2);
  // A misspelt option is refused, not ignored.
  EXPECT_EQ(uigen::runCommandLine({"--pakage", kFixture.string(), "--out", out.path().string()}), 2);
  // The value must be a positive number from end to end: "3x" fails although it starts with a
  // digit, and "0" fails because the classes need at least one source.
  for (const char* chunks : {"0", "two", "3x"}) {
    EXPECT_EQ(uigen::runCommandLine(
                  {"--package", kFixture.string(), "--out", out.path().string(), "--chunks", chunks}),
              2)
        << chunks;
  }
  // A completion has the form Item=header, and neither side may be empty.
  for (const char* completion : {"Panel", "=uitest/panel.h", "Panel="}) {
    EXPECT_EQ(uigen::runCommandLine(
                  {"--package", kFixture.string(), "--out", out.path().string(), "--complete", completion}),
              2)
        << completion;
  }
  // The arguments are well formed and only the package is missing, so the status is 1 and not 2.
  EXPECT_EQ(uigen::runCommandLine({"--package", "/nonexistent/velmora", "--out", out.path().string()}), 1);
}

// --- Broken packages ---

std::map<std::string, Json> validPackage() {
  // The smallest package that has one of everything the error cases touch: a controller, a child
  // with a kind, a child that refers to another item, and a transition. Files are keyed by name,
  // so a case can reach any element and spoil just that one.
  std::map<std::string, Json> files;
  files["package.json"] = Json::parse(R"({"name": "Pkg", "id": "pkg00001", "items": ["Main", "Part"]})");
  files["Main.json"] = Json::parse(R"({
    "id": "main01", "name": "Main", "kind": "component", "exported": true,
    "controllers": [{"name": "c1", "pages": ["a"]}],
    "children": [{"name": "n0", "kind": "graph"}, {"name": "part", "item": "Part"}],
    "transitions": [{"name": "t0", "items": []}]})");
  files["Part.json"] = Json::parse(R"({"id": "part01", "name": "Part", "kind": "button", "exported": true})");
  return files;
}

// One broken input and the pieces of text its error must contain. The defaults let a case leave
// out completions and nameSpace when the fault lies in the package itself.
struct BrokenCase {
  const char* label;
  // Edits the package in place before it is written to disk.
  std::function<void(std::map<std::string, Json>&)> breakIt;
  std::vector<std::string> expected;
  uigen::Completions completions = {};
  std::string nameSpace = {};
};

// The loader's errors, and those of the generator's own rules.
TEST(UigenErrors, EachErrorNamesFileAndElement) {
  // For the cases where the package is sound and the arguments to readPackageModel are at fault.
  const auto unchanged = [](auto&) {};
  // Some cases are less plain than their labels. A transition named n0 clashes with the child n0
  // because both would become the member m_n0, though they belong to different groups. A "member"
  // of 0 is refused because only true or false will do. Main already holds Part, so one child in
  // Part that refers back to Main closes the circle.
  std::vector<BrokenCase> cases = {
      {"bad element name",
       [](auto& f) { f["Main.json"]["children"][0]["name"] = "n 0"; },
       {"Main.json", "item \"Main\"", "child 0", "\"n 0\" is not a valid identifier"}},
      {"bad controller name",
       [](auto& f) { f["Main.json"]["controllers"][0]["name"] = "1c"; },
       {"Main.json", "controller 0", "\"1c\" is not a valid identifier"}},
      {"unknown item",
       [](auto& f) { f["Main.json"]["children"][1]["item"] = "Nope"; },
       {"Main.json", "child 1", "no item \"Nope\""}},
      {"unknown item id",
       [](auto& f) { f["Main.json"]["children"][1]["item"] = "ui://pkg00001zz99"; },
       {"Main.json", "child 1", "ui://pkg00001zz99"}},
      {"unknown child kind",
       [](auto& f) { f["Main.json"]["children"][0]["kind"] = "sprite"; },
       {"Main.json", "child 0", "\"sprite\""}},
      {"member flag that is no flag",
       [](auto& f) { f["Main.json"]["children"][0]["member"] = 0; },
       {"Main.json", "child 0", "member"}},
      {"duplicate id",
       [](auto& f) { f["Part.json"]["id"] = "main01"; },
       {"Part.json", "duplicate id \"main01\""}},
      {"items holding each other",
       [](auto& f) { f["Part.json"]["children"] = Json::parse(R"([{"name": "m", "item": "Main"}])"); },
       {"items create each other"}},
      {"two members of one name",
       [](auto& f) { f["Main.json"]["transitions"][0]["name"] = "n0"; },
       {"Main.json", "item \"Main\"", "transition 0 \"n0\"", "a second element named \"n0\""}},
      {"a completion of an item without a class",
       unchanged,
       {"package.json", "no exported component item \"Nope\" to complete"},
       {{"Nope", "nope.h"}}},
      {"a namespace that is no identifier",
       unchanged,
       {"namespace \"1x\" is not a valid C++ identifier"},
       {},
       "1x"},
  };
  for (const BrokenCase& broken : cases) {
    SCOPED_TRACE(broken.label);
    // A new directory for each case, so no file of the case before can take part in this one.
    testing_support::TempDir dir;
    // A fresh copy of the valid package, so each case differs from a sound one by its own edit
    // alone.
    auto files = validPackage();
    broken.breakIt(files);
    for (const auto& [name, json] : files) dir.write(name, json.dump(2));
    std::string error;
    EXPECT_FALSE(uigen::readPackageModel(dir.path(), broken.nameSpace, broken.completions, &error));
    // Each fragment is looked for by itself, so the words between them may change as long as the
    // file, the element and the reason are still named.
    for (const std::string& fragment : broken.expected) {
      EXPECT_NE(error.find(fragment), std::string::npos) << "missing \"" << fragment << "\" in: " << error;
    }
  }
}

TEST(UigenModel, ChildThatOptsOutHasNoMemberAndTheOthersKeepTheirIndex) {
  testing_support::TempDir dir;
  auto files = validPackage();
  // Child 0 gives up its member but stays in the layout, so it still takes up its place.
  files["Main.json"]["children"][0]["member"] = false;
  for (const auto& [name, json] : files) dir.write(name, json.dump(2));
  std::string error;
  auto model = uigen::readPackageModel(dir.path(), {}, {}, &error);
  ASSERT_TRUE(model) << error;
  const auto& main = classOf(*model, "UI_Main");
  ASSERT_EQ(main.children.size(), 1u);
  EXPECT_EQ(main.children[0].name, "m_part");
  // The index stays 1 and does not close up to 0, since it is the position that getChildAt uses;
  // renumbering would bind m_part to the graph.
  EXPECT_EQ(main.children[0].index, 1);
  // With no namespace given, the type is qualified by the package's name, Pkg.
  EXPECT_EQ(main.children[0].type, "Pkg::UI_Part");
}

TEST(UigenErrors, BadJsonNamesTheFile) {
  testing_support::TempDir dir;
  for (const auto& [name, json] : validPackage()) dir.write(name, json.dump());
  // Written after the loop so that the cut-off text replaces the valid Part.json; the other way
  // round the loop would restore it. The package lists Part among its items, so the loader has to
  // read the file.
  dir.write("Part.json", "{\"id\": ");
  std::string error;
  EXPECT_FALSE(uigen::readPackageModel(dir.path(), {}, {}, &error));
  EXPECT_NE(error.find("Part.json: not valid JSON"), std::string::npos) << error;
}

}  // namespace
