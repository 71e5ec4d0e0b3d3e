// Packages and the object factory: creation order, registered classes,
// URLs, missing items, generated classes bound by index.
#include <filesystem>
#include <fstream>

#include "UITest/UITestBinder.h"
#include "UITest/UI_Screen.h"
#include "engine/fatal_error.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

// Shared by every Recorder whatever its base, so entries from different classes land in one order.
// It outlives a test, so a test that reads it clears it first.
std::vector<std::string> gLog;

// Records construction and the state the object is in when onConstruct runs.
template <class Base>
class Recorder : public Base {
 public:
  // Creators take no arguments, so the object has no item name to log yet.
  Recorder() { gLog.push_back("new"); }
  void onConstruct() override {
    Base::onConstruct();
    // Item name, then the object's own name if it has one, as in "construct Button:btnStart".
    gLog.push_back("construct " + this->itemName() + (this->name().empty() ? "" : ":" + this->name()));
    ++constructed;
  }
  int constructed = 0;
};

// Copies what it finds during onConstruct into fields, because the test can only look after
// creation, when auto-play has already started.
class RecordingScreen : public Recorder<ui::Component> {
 public:
  void onConstruct() override {
    Recorder::onConstruct();
    auto button = std::dynamic_pointer_cast<ui::Button>(getChild("btnStart"));
    // A missing or differently typed child gives an empty title, which fails the comparison in the
    // test.
    titleAtConstruct = button ? button->title() : "";
    bgAtConstruct = getChild("bg")->color();
    autoPlayingAtConstruct = getTransition("t0")->isPlaying();
    controllersAtConstruct = numControllers();
    transitionsAtConstruct = numTransitions();
    sliderAtConstruct = std::dynamic_pointer_cast<ui::Slider>(getChild("slider"))->value();
  }
  std::string titleAtConstruct;
  ui::Color bgAtConstruct;
  // Starts as true, the opposite of what the test expects, so an onConstruct that never ran can't
  // pass.
  bool autoPlayingAtConstruct = true;
  int controllersAtConstruct = 0, transitionsAtConstruct = 0;
  float sliderAtConstruct = 0;
};

// The item must exist in the fixture package, as the result of findItem is dereferenced unchecked.
std::string urlOf(const std::string& item) {
  return ui::itemURL(fixturePackage(), *ui::findItem(fixturePackage(), item));
}

TEST_F(UiTest, CreationOrderInnerObjectsCompleteFirstThenSetupThenConstruct) {
  gLog.clear();
  // Creators have to be registered before createObject, which picks them while it builds the tree.
  ui::ObjectFactory::setExtension(urlOf("Screen"), [] { return std::make_shared<RecordingScreen>(); });
  ui::ObjectFactory::setExtension(urlOf("Panel"), [] { return std::make_shared<Recorder<ui::Component>>(); });
  ui::ObjectFactory::setExtension(urlOf("Button"), [] { return std::make_shared<Recorder<ui::Button>>(); });

  auto object = ui::Packages::createObject("UITest", "Screen");
  auto screen = std::dynamic_pointer_cast<RecordingScreen>(object);
  ASSERT_TRUE(screen);

  // Nine objects give nine "new" and nine "construct" lines. An object's own "new" comes before
  // its content and its "construct" after it, so the screen has the first line and the last. List
  // entries of unregistered items leave no line; only the buttons inside them do.
  const std::vector<std::string> expected = {
      "new",  // the screen itself, before anything of its content
      "new", "construct Button:btnStart", "new", "construct Button:btnBack", "new", "construct Panel:panel",
      // the lists' entries: each entry's button, then the button entry of the second list
      "new", "construct Button:btnLevel", "new", "construct Button:btnLevel", "new", "construct Button:btnLevel",
      "new", "construct Button:btnLevel", "new", "construct Button:Button", "construct Screen:Screen"};
  EXPECT_EQ(gLog, expected);
  EXPECT_EQ(screen->constructed, 1);
  EXPECT_EQ(screen->titleAtConstruct, "开始") << "kind setup of the child ran before";
  EXPECT_EQ(screen->bgAtConstruct, (ui::Color{0x1b, 0x2a, 0x49, 255})) << "pages applied before";
  EXPECT_EQ(screen->controllersAtConstruct, 2);
  EXPECT_EQ(screen->transitionsAtConstruct, 2);
  EXPECT_FLOAT_EQ(screen->sliderAtConstruct, 75);
  EXPECT_FALSE(screen->autoPlayingAtConstruct) << "auto-play starts after onConstruct";
  EXPECT_TRUE(screen->getTransition("t0")->isPlaying());
  EXPECT_EQ(screen->packageName(), "UITest");
  EXPECT_EQ(screen->itemName(), "Screen");
  // The package id t3stpkg0 followed directly by the item id a1b2c3.
  EXPECT_EQ(screen->itemURL(), "ui://t3stpkg0a1b2c3");
  EXPECT_EQ(screen->getChild("panel")->itemName(), "Panel");
}

TEST_F(UiTest, FactoryKeepsOneCreatorPerUrlInFirstRegistrationOrder) {
  int firstCalls = 0;
  ui::ObjectFactory::setExtension("ui://b", [] { return std::make_shared<ui::Component>(); });
  // Counts its calls; it is replaced below before anything is created, so the count must stay 0.
  ui::ObjectFactory::setExtension(urlOf("Panel"), [&firstCalls] {
    ++firstCalls;
    return std::make_shared<ui::Component>();
  });
  ui::ObjectFactory::setExtension("ui://b", [] { return std::make_shared<ui::Component>(); });
  ui::ObjectFactory::setExtension(urlOf("Panel"), [] { return std::make_shared<Recorder<ui::Component>>(); });
  // Four registrations for two URLs. The count only holds if the test starts with no creators
  // registered.
  EXPECT_EQ(ui::ObjectFactory::extensionCount(), 2u);
  EXPECT_EQ(ui::ObjectFactory::extensionOrder(), (std::vector<std::string>{"ui://b", urlOf("Panel")}));
  // The package was added before the registration: the newest creator applies.
  auto panel = ui::Packages::createObject("UITest", "Panel");
  EXPECT_TRUE(std::dynamic_pointer_cast<Recorder<ui::Component>>(panel));
  EXPECT_EQ(firstCalls, 0);
}

TEST_F(UiTest, DefaultKindsWhenNothingIsRegistered) {
  struct Case {
    const char* item;
    const char* kind;
  };
  // Covers components with and without a special kind, and picMask, which is no component at all.
  for (const Case& c : {Case{"Screen", "ui.Component"}, Case{"Button", "ui.Button"}, Case{"Slider1", "ui.Slider"},
                        Case{"ProgressBar1", "ui.ProgressBar"}, Case{"picMask", "ui.Image"}}) {
    auto object = ui::Packages::createObject("UITest", c.item);
    ASSERT_TRUE(object) << c.item;
    EXPECT_EQ(object->qualifiedClassName(), c.kind);
  }
}

TEST_F(UiTest, UrlsInBothFormsAndMissingPackagesOrItems) {
  // The first form joins package id and item id without a separator; the second uses names with a
  // slash between them.
  EXPECT_EQ(ui::Packages::createObjectFromURL("ui://t3stpkg0c0be9h")->itemName(), "Button");
  EXPECT_EQ(ui::Packages::createObjectFromURL("ui://UITest/Panel")->itemName(), "Panel");
  engine::LogRecorder log;
  EXPECT_EQ(ui::Packages::createObject("Nope", "Screen"), nullptr);
  EXPECT_EQ(ui::Packages::createObjectFromURL("ui://zzzzzzzzabc"), nullptr);
  EXPECT_TRUE(log.lines().empty()) << "a missing package is not logged";
  EXPECT_EQ(ui::Packages::createObject("UITest", "Nope"), nullptr);
  EXPECT_EQ(ui::Packages::createObjectFromURL("ui://t3stpkg0zzzz"), nullptr);
  // One line for each missing item in a known package; the two unknown packages before added none.
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Nope"));
}

TEST_F(UiTest, AddPackageByNameLoadsOnceAndReportsMissingOnes) {
  namespace fs = std::filesystem;
  const fs::path assets = fs::path(VELMORA_TEST_OUTPUT_DIR) / "packages_assets";
  // A link left by an earlier run would make create_directory_symlink throw. remove_all deletes
  // the link itself and does not follow it into the fixture.
  fs::remove_all(assets);
  fs::create_directories(assets / "ui");
  fs::create_directory_symlink(fixtureDir(), assets / "ui" / "UITest");
  // The fixture package is already added, and addPackage would then have nothing to load from the
  // new root.
  ui::Packages::removeAll();
  ui::Packages::setAssetsRoot(assets);

  EXPECT_TRUE(ui::Packages::addPackage("UITest"));
  const ui::PackageData* first = ui::Packages::package("UITest");
  EXPECT_TRUE(ui::Packages::addPackage("UITest"));
  // The same address shows that the loaded data was kept, not replaced by a second load.
  EXPECT_EQ(ui::Packages::package("UITest"), first) << "adding again changes nothing";
  EXPECT_TRUE(ui::Packages::createObject("UITest", "Screen"));

  engine::LogRecorder log;
  EXPECT_FALSE(ui::Packages::addPackage("Missing"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Missing"));
  // The root is shared by all tests in the process, so it is put back for those that follow.
  ui::Packages::setAssetsRoot("assets");
}

TEST_F(UiTest, ARequiredPackageThatCannotBeAddedIsFatalWithoutALogLine) {
  namespace fs = std::filesystem;
  const fs::path assets = fs::path(VELMORA_TEST_OUTPUT_DIR) / "required_assets";
  fs::remove_all(assets);
  fs::create_directories(assets / "ui" / "Broken");
  // Lists an item that has no Gone.json, so loading fails on that file. The temporary stream
  // closes at the end of the statement, which puts the text on disk before requirePackage reads
  // it.
  std::ofstream(assets / "ui" / "Broken" / "package.json") << R"({"name": "Broken", "id": "brok0001", "items": ["Gone"]})";
  ui::Packages::setAssetsRoot(assets);
  engine::LogRecorder log;
  try {
    ui::Packages::requirePackage("Broken");
    // Unlike FAIL, this does not return, so the assets root is still restored below.
    ADD_FAILURE() << "no FatalError";
  } catch (const engine::FatalError& error) {
    EXPECT_NE(std::string(error.what()).find((assets / "ui" / "Broken" / "Gone.json").string() + ": cannot read the file"),
              std::string::npos)
        << error.what();
  }
  // A failed load leaves no half-added package behind.
  EXPECT_FALSE(ui::Packages::hasPackage("Broken"));
  EXPECT_TRUE(log.lines().empty());
  // This root has no UITest folder, so the call only succeeds if it checks for an added package
  // before it reads anything.
  ui::Packages::requirePackage("UITest");  // added already: nothing to load
  ui::Packages::setAssetsRoot("assets");
}

TEST_F(UiTest, TypedAccessThrowsIndexAndCastErrors) {
  auto screen = create("Screen");
  EXPECT_THROW(screen->getChildAt(15), ui::IndexError);
  // Two controllers have indexes 0 and 1, so 2 is the first one out of range.
  EXPECT_THROW(screen->getControllerAt(2), ui::IndexError);
  EXPECT_THROW(screen->getTransitionAt(-1), ui::IndexError);
  // Null passes through as null; only an object of the wrong type throws.
  EXPECT_EQ(ui::checkedCast<ui::Graph>(nullptr), nullptr);
  EXPECT_TRUE(ui::checkedCast<ui::Object>(screen->getChildAt(4)));
  try {
    // Child 4 is a button. The message has to name both the kind found, ui.Button, and the type
    // asked for, ui::Slider.
    ui::checkedCast<ui::Slider>(screen->getChildAt(4));
    FAIL() << "no error";
  } catch (const ui::InvalidCastError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("ui.Button"), std::string::npos) << what;
    EXPECT_NE(what.find("ui::Slider"), std::string::npos) << what;
  }
}

TEST_F(UiTest, GeneratedClassesBindMembersInnerFirst) {
  ui::Packages::removeAll();
  EXPECT_EQ(UITest::UI_Screen::CreateInstance(), nullptr) << "before the package is added";
  ui::Packages::addPackage(fixturePackage());
  // The package is there now, but without a registered creator the object is not a UI_Screen, so
  // the cast fails instead of giving null.
  EXPECT_THROW(UITest::UI_Screen::CreateInstance(), ui::InvalidCastError) << "before BindAll";

  UITest::UITestBinder::BindAll();
  // Binding again must change nothing for the objects created afterwards.
  UITest::UITestBinder::BindAll();
  auto screen = UITest::UI_Screen::CreateInstance();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->qualifiedClassName(), "UITest.UI_Screen");
  ASSERT_TRUE(screen->m_panel);
  // Reached through the panel's own member, so the panel must have bound its members too.
  EXPECT_EQ(screen->m_panel->m_ntili->text(), "5");
  EXPECT_EQ(screen->m_btnBack->itemURL(), "ui://t3stpkg0c0be9h");
  EXPECT_EQ(screen->m_c1->name(), "c1");
  EXPECT_EQ(screen->m_selected->name(), "selected");

  // Re-creating an item from an object's class name and item name.
  const std::string qualified = screen->m_panel->qualifiedClassName();
  // "UITest.UI_Panel" is cut at the dot to "UITest", and the item name "Panel" comes from the
  // object, as the class name carries a prefix.
  auto again = ui::Packages::createObject(qualified.substr(0, qualified.find('.')), screen->m_panel->itemName());
  EXPECT_EQ(again->qualifiedClassName(), "UITest.UI_Panel");
}

}  // namespace
}  // namespace uitest
