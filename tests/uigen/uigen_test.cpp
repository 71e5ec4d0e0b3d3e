// The class generator on the fixture package: members, types, URLs, binder
// order, incremental writes, and the errors of broken packages.
#include "uigen/generator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/temp_dir.h"

namespace {

using Json = nlohmann::ordered_json;

const std::filesystem::path kFixture = std::filesystem::path(VELMORA_SOURCE_DIR) / "tests/ui/fixture/UITest";
const std::filesystem::path kMembers = std::filesystem::path(VELMORA_SOURCE_DIR) / "tests/ui/fixture_members";

uigen::PackageModel fixtureModel(const std::string& nameSpace = {}) {
  std::string error;
  auto model = uigen::readPackageModel(kFixture, nameSpace, kMembers, &error);
  if (!model) throw std::runtime_error(error);
  return *model;
}

const uigen::ClassModel& classOf(const uigen::PackageModel& model, const std::string& className) {
  for (const auto& entry : model.classes) {
    if (entry.className == className) return entry;
  }
  throw std::runtime_error("no class " + className);
}

std::string fileText(const std::vector<uigen::GeneratedFile>& files, const std::string& path) {
  for (const auto& file : files) {
    if (file.path == path) return file.content;
  }
  throw std::runtime_error("no file " + path);
}

std::vector<std::pair<std::string, std::string>> namesAndTypes(const std::vector<uigen::Member>& members) {
  std::vector<std::pair<std::string, std::string>> result;
  for (const auto& member : members) result.emplace_back(member.name, member.type);
  return result;
}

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
  EXPECT_EQ(classes, expected);
  EXPECT_EQ(classOf(model, "UI_Button").base, "ui::Button");
  EXPECT_EQ(classOf(model, "UI_Slider1_grip").base, "ui::Button");
  EXPECT_EQ(classOf(model, "UI_Slider1").base, "ui::Slider");
  EXPECT_EQ(classOf(model, "UI_ProgressBar1").base, "ui::ProgressBar");
  EXPECT_EQ(classOf(model, "UI_Screen").base, "ui::Component");
}

TEST(UigenModel, MembersInGroupAndIndexOrderTypedByKindOrClass) {
  auto screen = classOf(fixtureModel(), "UI_Screen");
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(namesAndTypes(screen.controllers), (Pairs{{"m_c1", "ui::Controller"}, {"m_mode", "ui::Controller"}}));
  EXPECT_EQ(namesAndTypes(screen.children), (Pairs{{"m_bg", "ui::Graph"},
                                                   {"m_logo", "ui::Image"},
                                                   {"m_mask", "ui::Image"},
                                                   {"m_title", "ui::TextField"},
                                                   {"m_btnStart", "UITest::UI_Button"},
                                                   {"m_btnBack", "UITest::UI_Button"},
                                                   {"m_panel", "UITest::UI_Panel"},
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
  EXPECT_EQ(screen.childClasses,
            (std::vector<std::string>{"UI_Button", "UI_Panel", "UI_ProgressBar1", "UI_Slider1"}));
  // A component item that is not exported gets the toolkit's type.
  auto panel = classOf(fixtureModel(), "UI_Panel");
  EXPECT_EQ(panel.children.back().type, "ui::Component");
}

TEST(UigenModel, MembersFileOnlyWhereOneExists) {
  auto model = fixtureModel();
  for (const auto& entry : model.classes) EXPECT_EQ(entry.hasMembersFile, entry.className == "UI_Panel") << entry.className;
}

TEST(UigenEmit, ClassBindsByIndexCheckedAgainstThePackage) {
  auto files = uigen::generateFiles(fixtureModel());
  std::string source = fileText(files, "UITest/UITestClasses0.cpp");
  EXPECT_NE(source.find("return ui::createInstance<UI_Slider1>(\"UITest\", \"Slider1\");"), std::string::npos);
  std::string body = source.substr(source.find("UI_Slider1::onConstruct() {"));
  std::string expected =
      "UI_Slider1::onConstruct() {\n"
      "  ui::Slider::onConstruct();\n"
      "  ui::MemberBinder bind(*this);\n"
      "  m_n0 = bind.child<ui::Image>(0, \"n0\");\n"
      "  m_bar = bind.child<ui::Graph>(1, \"bar\");\n"
      "  m_grip = bind.child<UITest::UI_Slider1_grip>(2, \"grip\");\n"
      "}\n";
  EXPECT_EQ(body.substr(0, expected.size()), expected);

  EXPECT_NE(source.find("m_mode = bind.controller(1, \"mode\");"), std::string::npos);
  EXPECT_NE(source.find("m_selected = bind.transition(1, \"selected\");"), std::string::npos);
}

TEST(UigenEmit, HeaderIncludesTheToolkitHeadersOfItsBaseAndMembersOnly) {
  auto files = uigen::generateFiles(fixtureModel());
  std::string slider = fileText(files, "UITest/UI_Slider1.h");
  for (const char* used : {"ui/slider.h", "ui/image.h", "ui/graph.h", "UITest/UI_Slider1_grip.h"}) {
    EXPECT_NE(slider.find(std::string("#include \"") + used + "\""), std::string::npos) << used;
  }
  for (const char* unused : {"ui/ui.h", "ui/packages.h", "ui/controller.h", "ui/transition.h"}) {
    EXPECT_EQ(slider.find(std::string("#include \"") + unused + "\""), std::string::npos) << unused;
  }
  std::string screen = fileText(files, "UITest/UI_Screen.h");
  for (const char* used : {"ui/component.h", "ui/controller.h", "ui/transition.h", "ui/text_field.h",
                           "ui/movie_clip.h", "ui/list.h", "ui/loader.h", "ui/group.h"}) {
    EXPECT_NE(screen.find(std::string("#include \"") + used + "\""), std::string::npos) << used;
  }
}

TEST(UigenEmit, HeaderDeclaresHandWrittenMembersFirst) {
  auto files = uigen::generateFiles(fixtureModel());
  std::string header = fileText(files, "UITest/UI_Panel.h");
  auto include = header.find("#include \"UITest/UI_Panel.members.h\"");
  auto firstMember = header.find("std::shared_ptr<ui::Graph> m_n1;");
  ASSERT_NE(include, std::string::npos);
  ASSERT_NE(firstMember, std::string::npos);
  EXPECT_LT(include, firstMember);
  EXPECT_NE(header.find("class UI_Panel : public ui::Component {"), std::string::npos);
  EXPECT_NE(header.find("static constexpr const char* URL = \"ui://t3stpkg0m18md1o7\";"), std::string::npos);
  EXPECT_NE(header.find("return \"UITest.UI_Panel\";"), std::string::npos);
  EXPECT_EQ(fileText(files, "UITest/UI_Screen.h").find(".members.h"), std::string::npos);
  EXPECT_NE(fileText(files, "UITest/UI_Screen.h").find("#include \"UITest/UI_Slider1.h\""), std::string::npos);
}

// Each chunk's registrations in the order the binder calls the chunks, and
// the classes each chunk defines.
struct Registrations {
  std::vector<std::string> registered;
  std::vector<std::vector<std::string>> defined;
};

Registrations registrations(const std::vector<uigen::GeneratedFile>& files) {
  Registrations result;
  std::istringstream calls(fileText(files, "UITest/UITestBinder.cpp"));
  for (std::string call; std::getline(calls, call);) {
    auto at = call.find("registerClasses");
    if (at == std::string::npos || call.find("();") == std::string::npos) continue;
    std::string chunk = call.substr(at + 15, call.find("()", at) - at - 15);
    std::istringstream lines(fileText(files, "UITest/UITestClasses" + chunk + ".cpp"));
    result.defined.emplace_back();
    for (std::string line; std::getline(lines, line);) {
      if (auto end = line.find("::CreateInstance() {"); end != std::string::npos) {
        result.defined.back().push_back(
            line.substr(line.rfind(' ', end) + 1, end - line.rfind(' ', end) - 1));
      }
      auto set = line.find("setExtension(");
      if (set == std::string::npos) continue;
      set += 13;
      result.registered.push_back(line.substr(set, line.find("::URL", set) - set));
    }
  }
  return result;
}

TEST(UigenEmit, BinderRegistersEachUrlOnceInOrderAcrossChunks) {
  auto model = fixtureModel();
  std::vector<std::string> expected;
  for (const auto& entry : model.classes) expected.push_back(entry.className);
  // 7 classes: one chunk, three chunks of 2, 2 and 3, and more chunks than classes.
  for (int chunks : {1, 3, 9}) {
    SCOPED_TRACE(chunks);
    auto files = uigen::generateFiles(model, chunks);
    auto found = registrations(files);
    EXPECT_EQ(found.registered, expected);
    ASSERT_EQ(found.defined.size(), static_cast<std::size_t>(chunks));
    std::vector<std::string> defined;
    for (const auto& chunk : found.defined) defined.insert(defined.end(), chunk.begin(), chunk.end());
    EXPECT_EQ(defined, expected);
    EXPECT_NE(fileText(files, "UITest/UITestBinder.h").find("class UITestBinder {"), std::string::npos);
  }
  EXPECT_EQ(registrations(uigen::generateFiles(model, 3)).defined[2].size(), 3u);
}

TEST(UigenEmit, NamespaceOptionRenamesTypesNotFiles) {
  auto model = fixtureModel("Other");
  auto files = uigen::generateFiles(model);
  std::string header = fileText(files, "UITest/UI_Screen.h");
  EXPECT_NE(header.find("namespace Other {"), std::string::npos);
  EXPECT_NE(header.find("std::shared_ptr<Other::UI_Button> m_btnStart;"), std::string::npos);
  EXPECT_NE(header.find("return \"Other.UI_Screen\";"), std::string::npos);
  EXPECT_NE(fileText(files, "UITest/UITestBinder.h").find("namespace Other {"), std::string::npos);
}

TEST(UigenEmit, OutputIsDeterministic) {
  auto first = uigen::generateFiles(fixtureModel());
  auto second = uigen::generateFiles(fixtureModel());
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].path, second[i].path);
    EXPECT_EQ(first[i].content, second[i].content);
  }
}

TEST(UigenWrite, RewritesOnlyChangedFilesAndRemovesStaleClasses) {
  testing_support::TempDir out;
  auto files = uigen::generateFiles(fixtureModel());
  std::string error;
  EXPECT_EQ(uigen::writeFiles(out.path(), "UITest", files, &error), static_cast<int>(files.size())) << error;
  auto binder = out.path() / "UITest/UITestBinder.cpp";
  auto stamp = std::filesystem::last_write_time(binder);
  out.write("UITest/UI_Gone.h", "old");
  out.write("UITest/UITestClasses7.cpp", "old");
  out.write("UITest/notes.txt", "kept");

  files[0].content += "// changed\n";
  EXPECT_EQ(uigen::writeFiles(out.path(), "UITest", files, &error), 1) << error;
  EXPECT_EQ(std::filesystem::last_write_time(binder), stamp);
  EXPECT_FALSE(std::filesystem::exists(out.path() / "UITest/UI_Gone.h"));
  EXPECT_FALSE(std::filesystem::exists(out.path() / "UITest/UITestClasses7.cpp"));
  EXPECT_TRUE(std::filesystem::exists(out.path() / "UITest/notes.txt"));
}

TEST(UigenCommandLine, WritesFilesAndStampOrFailsWithUsage) {
  testing_support::TempDir out;
  auto stamp = out.path() / "UITest.stamp";
  EXPECT_EQ(
      uigen::runCommandLine({"--package", kFixture.string(), "--out", out.path().string(), "--members-dir",
                             kMembers.string(), "--chunks", "2", "--stamp", stamp.string()}),
      0);
  EXPECT_TRUE(std::filesystem::exists(out.path() / "UITest/UI_Screen.h"));
  EXPECT_TRUE(std::filesystem::exists(out.path() / "UITest/UITestClasses1.cpp"));
  EXPECT_TRUE(std::filesystem::exists(stamp));
  EXPECT_EQ(uigen::runCommandLine({"--package", kFixture.string()}), 2);
  EXPECT_EQ(uigen::runCommandLine({"--pakage", kFixture.string(), "--out", out.path().string()}), 2);
  for (const char* chunks : {"0", "two", "3x"}) {
    EXPECT_EQ(uigen::runCommandLine(
                  {"--package", kFixture.string(), "--out", out.path().string(), "--chunks", chunks}),
              2)
        << chunks;
  }
  EXPECT_EQ(uigen::runCommandLine({"--package", "/nonexistent/velmora", "--out", out.path().string()}), 1);
}

// --- Broken packages ---

std::map<std::string, Json> validPackage() {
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

struct BrokenCase {
  const char* label;
  std::function<void(std::map<std::string, Json>&)> breakIt;
  std::vector<std::string> expected;
};

TEST(UigenErrors, EachErrorNamesFileAndElement) {
  std::vector<BrokenCase> cases = {
      {"bad element name", [](auto& f) { f["Main.json"]["children"][0]["name"] = "n 0"; },
       {"Main.json", "item \"Main\"", "child 0 \"n 0\"", "not a valid C++ identifier"}},
      {"bad controller name", [](auto& f) { f["Main.json"]["controllers"][0]["name"] = "1c"; },
       {"Main.json", "controller 0 \"1c\"", "not a valid C++ identifier"}},
      {"unknown item", [](auto& f) { f["Main.json"]["children"][1]["item"] = "Nope"; },
       {"Main.json", "child 1 \"part\"", "no item \"Nope\""}},
      {"unknown item id", [](auto& f) { f["Main.json"]["children"][1]["item"] = "ui://pkg00001zz99"; },
       {"Main.json", "child 1 \"part\"", "no item \"ui://pkg00001zz99\""}},
      {"unknown child kind", [](auto& f) { f["Main.json"]["children"][0]["kind"] = "sprite"; },
       {"Main.json", "child 0 \"n0\"", "unknown kind \"sprite\""}},
      {"member flag that is no flag", [](auto& f) { f["Main.json"]["children"][0]["member"] = 0; },
       {"Main.json", "child 0 \"n0\"", "\"member\" must be true or false"}},
      {"two members of one name", [](auto& f) { f["Main.json"]["transitions"][0]["name"] = "n0"; },
       {"Main.json", "transition 0 \"n0\"", "a second element named \"n0\""}},
      {"duplicate id", [](auto& f) { f["Part.json"]["id"] = "main01"; },
       {"Part.json", "id \"main01\" is also the id of item \"Main\""}},
      {"items holding each other",
       [](auto& f) { f["Part.json"]["children"] = Json::parse(R"([{"name": "m", "item": "Main"}])"); },
       {"items hold each other"}},
  };
  for (const BrokenCase& broken : cases) {
    SCOPED_TRACE(broken.label);
    testing_support::TempDir dir;
    auto files = validPackage();
    broken.breakIt(files);
    for (const auto& [name, json] : files) dir.write(name, json.dump(2));
    std::string error;
    EXPECT_FALSE(uigen::readPackageModel(dir.path(), {}, {}, &error));
    for (const std::string& fragment : broken.expected) {
      EXPECT_NE(error.find(fragment), std::string::npos) << "missing \"" << fragment << "\" in: " << error;
    }
  }
}

TEST(UigenModel, ChildThatOptsOutHasNoMemberAndTheOthersKeepTheirIndex) {
  testing_support::TempDir dir;
  auto files = validPackage();
  files["Main.json"]["children"][0]["member"] = false;
  for (const auto& [name, json] : files) dir.write(name, json.dump(2));
  std::string error;
  auto model = uigen::readPackageModel(dir.path(), {}, {}, &error);
  ASSERT_TRUE(model) << error;
  const auto& main = classOf(*model, "UI_Main");
  ASSERT_EQ(main.children.size(), 1u);
  EXPECT_EQ(main.children[0].name, "m_part");
  EXPECT_EQ(main.children[0].index, 1);
  auto generated = uigen::generateFiles(*model);
  EXPECT_EQ(fileText(generated, "Pkg/UI_Main.h").find("m_n0"), std::string::npos);
  EXPECT_EQ(fileText(generated, "Pkg/PkgClasses0.cpp").find("m_n0"), std::string::npos);
  EXPECT_NE(fileText(generated, "Pkg/PkgClasses0.cpp").find("m_part = bind.child<Pkg::UI_Part>(1, \"part\");"),
            std::string::npos);
}

TEST(UigenErrors, BadJsonNamesTheFile) {
  testing_support::TempDir dir;
  for (const auto& [name, json] : validPackage()) dir.write(name, json.dump());
  dir.write("Part.json", "{\"id\": ");
  std::string error;
  EXPECT_FALSE(uigen::readPackageModel(dir.path(), {}, {}, &error));
  EXPECT_NE(error.find("Part.json: not valid JSON"), std::string::npos) << error;
}

}  // namespace
