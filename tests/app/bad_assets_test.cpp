// Broken asset sets against the real programs: the window and the driver each
// stop with status 1 and one message that names the broken file, whether the
// loader rejects it at start-up or an item does not match its class when it is
// created.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "child_process.h"
#include "engine/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const fs::path kAssets = fs::path(VELMORA_SOURCE_DIR) / "assets";
const fs::path kPackage = fs::path("ui") / "UIVelmora";

// A file that cannot be opened gives an empty text, not an error; editJson then fails in
// Json::parse.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const fs::path& file, const std::string& text) {
  // The stream is a temporary, closed at the end of this statement, so the text is on file before
  // a program is started to read it.
  std::ofstream(file, std::ios::binary) << text;
}

// Changes the JSON of `file` (relative to the assets) in place.
void editJson(const fs::path& assets, const fs::path& file, const std::function<void(Json&)>& edit) {
  Json json = Json::parse(readFile(assets / file));
  edit(json);
  writeFile(assets / file, json.dump(1));
}

// The reference points into `item`, so a change made through it reaches the JSON that editJson
// writes back.
Json& childNamed(Json& item, const std::string& name) {
  for (Json& child : item["children"]) {
    if (child["name"] == name) return child;
  }
  // A name that is gone from the real assets throws here, so the case fails instead of running
  // with undamaged files.
  throw std::runtime_error("no child " + name);
}

// Puts a FIFO in the place of `file`: opening it for reading would wait for a writer for ever.
void replaceByFifo(const fs::path& file) {
  // mkfifo does not replace an existing file, so the old one has to go first.
  fs::remove(file);
  // ASSERT_EQ leaves only this function, but gtest skips the test body after a fatal failure in
  // SetUp.
  ASSERT_EQ(mkfifo(file.c_str(), 0644), 0) << file;
}

// nestedList(3) gives [[[]]]: the brackets balance, so the depth alone is what a reader can
// refuse.
std::string nestedList(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// One way to break the assets and the message it must cause. Both programs are run on each case,
// each time on a fresh copy.
struct BadAssets {
  const char* name;
  std::function<void(const fs::path& assets)> damage;
  fs::path file;                  // relative to the assets; the message names it in full
  std::vector<std::string> says;  // further fragments of the message
};

// gtest uses this to show the parameter by name; a std::function has no readable form.
void PrintTo(const BadAssets& b, std::ostream* os) { *os << b.name; }

const std::vector<BadAssets>& badAssets() {
  static const std::vector<BadAssets> cases = {
      {"item file missing",
       [](const fs::path& a) { fs::remove(a / kPackage / "UILogo.json"); },
       kPackage / "UILogo.json",
       {"cannot read the file"}},
      {"item file truncated",
       [](const fs::path& a) {
         // The cut leaves the JSON unclosed only while the real file is longer than 300 bytes;
         // substr returns a shorter one whole and nothing would be damaged.
         writeFile(a / kPackage / "UIMain.json", readFile(a / kPackage / "UIMain.json").substr(0, 300));
       },
       kPackage / "UIMain.json",
       {"not valid JSON"}},
      {"item file with an unknown key",
       [](const fs::path& a) { editJson(a, kPackage / "UIAbout.json", [](Json& j) { j["sizes"] = 1; }); },
       kPackage / "UIAbout.json",
       {"unknown key \"sizes\""}},
      {"item file nested 150000 deep",
       [](const fs::path& a) {
         // The object lacks most of an item, yet the message expected is about the JSON: the
         // parser has to give up on the depth before the contents are looked at.
         writeFile(a / kPackage / "UIWin.json", "{\"id\": \"x\", \"size\": " + nestedList(150000) + "}");
       },
       kPackage / "UIWin.json",
       {"not valid JSON"}},
      {"item file is a FIFO",
       [](const fs::path& a) { replaceByFifo(a / kPackage / "UILogo.json"); },
       kPackage / "UILogo.json",
       {"not a regular file"}},
      {"package.json missing",
       [](const fs::path& a) { fs::remove(a / kPackage / "package.json"); },
       kPackage / "package.json",
       {"cannot read the file"}},
      {"package.json nested 200000 deep",
       [](const fs::path& a) { writeFile(a / kPackage / "package.json", nestedList(200000)); },
       kPackage / "package.json",
       {"not valid JSON"}},
      {"child renamed",
       [](const fs::path& a) {
         // The child keeps its place in the list, so the message can give both the member that was
         // wanted and the name found at that position.
         editJson(a, kPackage / "UIMain.json", [](Json& j) { childNamed(j, "n108")["name"] = "n999"; });
       },
       kPackage / "UIMain.json",
       {"member m_n108", "child 6 is \"n999\""}},
      {"child removed",
       [](const fs::path& a) {
         // Taking the last child leaves the positions of the others alone, so the member without a
         // child is the first mismatch.
         editJson(a, kPackage / "UILogo.json",
                  [](Json& j) { j["children"].erase(j["children"].size() - 1); });
       },
       kPackage / "UILogo.json",
       {"member m_LabelVersionNumber", "the item has no child"}},
      {"child of another kind",
       [](const fs::path& a) {
         editJson(a, kPackage / "UIMain.json", [](Json& j) {
           // Name and position stay as they were, so the lookup succeeds and the class of the
           // child is the only thing left to object to.
           Json& panel = childNamed(j, "n108");
           panel.erase("item");
           panel["kind"] = "graph";
         });
       },
       kPackage / "UIMain.json",
       {"member m_n108", "is a ui::Graph, not a UIVelmora::UI_TiliPanelForm"}},
      {"item of another kind",
       [](const fs::path& a) {
         editJson(a, kPackage / "TiliPanel.json", [](Json& j) { j["kind"] = "button"; });
       },
       kPackage / "TiliPanel.json",
       {"is a Button, class UIVelmora::UI_TiliPanel a Component"}},
      {"item gone from the package",
       [](const fs::path& a) {
         fs::remove(a / kPackage / "UILogo.json");
         // The name leaves the list together with its file. With the file alone gone, the loader
         // would report UILogo.json as unreadable, which is the first case; here package.json is
         // the file to blame.
         editJson(a, kPackage / "package.json", [](Json& j) {
           Json& items = j["items"];
           for (std::size_t i = 0; i < items.size(); ++i) {
             // Erasing moves the later names down by one, so the loop reads size() afresh on each
             // pass.
             if (items[i] == "UILogo") items.erase(i);
           }
         });
       },
       kPackage / "package.json",
       {"item \"UILogo\": the package has no such item"}},
      {"item id changed",
       [](const fs::path& a) { editJson(a, kPackage / "UIMain.json", [](Json& j) { j["id"] = "zz99zz"; }); },
       kPackage / "UIMain.json",
       {"its URL ui://nttwkbgrzz99zz is not ui://nttwkbgrtg30sb"}},
      {"text table missing",
       [](const fs::path& a) { fs::remove(a / "resources" / "LevelScenes.json"); },
       fs::path("resources") / "LevelScenes.json",
       {}},
      {"text table is a FIFO",
       [](const fs::path& a) { replaceByFifo(a / "resources" / "Achievements.json"); },
       fs::path("resources") / "Achievements.json",
       {"not a regular file"}},
      {"settings nested 100000 deep",
       [](const fs::path& a) {
         // The expected wording for settings is "invalid JSON", where the package files have "not
         // valid JSON"; the two are not interchangeable in this table.
         writeFile(a / "settings.json", "{\"analytics\": " + nestedList(100000) + "}");
       },
       fs::path("settings.json"),
       {"invalid JSON"}},
      {"settings truncated",
       [](const fs::path& a) { writeFile(a / "settings.json", readFile(a / "settings.json").substr(0, 20)); },
       fs::path("settings.json"),
       {}},
  };
  return cases;
}

// A copy of the game's assets to damage; the sounds are shared.
void copyAssets(const fs::path& to) {
  // Both the recursive copy of the package and the DownLoad link need their parent folder to exist
  // already. This call makes `to` as well.
  fs::create_directories(to / "ui");
  fs::copy(kAssets / "resources", to / "resources", fs::copy_options::recursive);
  fs::copy(kAssets / "settings.json", to / "settings.json");
  fs::copy(kAssets / kPackage, to / kPackage, fs::copy_options::recursive);
  // The links lead into the source tree: a damage function that wrote below ui/DownLoad or sounds
  // would change the real assets, so cases must keep to the copied parts.
  fs::create_directory_symlink(kAssets / "ui" / "DownLoad", to / "ui" / "DownLoad");
  fs::create_directory_symlink(kAssets / "sounds", to / "sounds");
}

// Gives each test its own temporary folder with damaged assets, a data folder and a script, and
// holds the checks that both programs share.
class BadAssetSet : public ::testing::TestWithParam<BadAssets> {
 protected:
  void SetUp() override {
    copyAssets(assets());
    // Damage comes after the copy, since most cases edit or remove files that must be there first.
    GetParam().damage(assets());
    fs::create_directories(work_.path() / "data");
    // Some damage shows only when an item is created, so the driver has to play on: it waits, taps
    // the start button and waits again.
    writeFile(work_.path() / "script.txt", "wait 4\ntap **/btnStart\nwait 4\n");
  }
  fs::path assets() const { return work_.path() / "assets"; }

  void expectFatalNamingTheFile(const testing_support::ProgramRun& run, const std::string& program) {
    // A program that blocks, for instance on opening a FIFO, is killed by runToEnd after a minute
    // and shows up here, with its status left at -1.
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 1) << run.err;
    const std::string file = (assets() / GetParam().file).string();
    const std::string prefix = program + ": ";
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins with"
    // and npos means it does not.
    EXPECT_EQ(run.err.rfind(prefix, 0), 0u) << run.err;
    EXPECT_NE(run.err.find(file), std::string::npos) << "expected " << file << " in: " << run.err;
    for (const std::string& fragment : GetParam().says) {
      EXPECT_NE(run.err.find(fragment), std::string::npos) << "expected " << fragment << " in: " << run.err;
    }
    // Exactly one line break means one complete line: a second message, or a report from a crash,
    // would add more.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one message: " << run.err;
    // The failure belongs on the error output alone; the driver must not repeat it in its log.
    EXPECT_EQ(run.out.find("error"), std::string::npos) << run.out;
  }

  testing_support::TempDir work_;
};

TEST_P(BadAssetSet, TheDriverStopsWithStatusOneNamingTheFile) {
  auto run =
      testing_support::runToEnd(testing_support::programPath("velmora-drive"),
                                {"--assets", assets().string(), "--data-dir",
                                 (work_.path() / "data").string(), (work_.path() / "script.txt").string()},
                                work_.path());
  expectFatalNamingTheFile(run, "velmora-drive");
}

TEST_P(BadAssetSet, TheWindowStopsWithStatusOneNamingTheFile) {
  // Nothing here tells the window to quit, so a game that accepts the broken assets runs until the
  // time limit and fails on timedOut. The dummy SDL drivers let it run without a screen or sound
  // device.
  auto run = testing_support::runToEnd(
      testing_support::programPath("velmora"),
      {"--assets", assets().string(), "--data-dir", (work_.path() / "data").string(), "--no-sound"},
      work_.path(), {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
  expectFatalNamingTheFile(run, "velmora");
}

INSTANTIATE_TEST_SUITE_P(Cases, BadAssetSet, ::testing::ValuesIn(badAssets()), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    // gtest allows only letters, digits and underscores in test names: "package.json missing"
    // becomes package_json_missing. Two case names that differ only in other characters would
    // collide. The cast is needed because isalnum is undefined for negative char values.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
});

TEST(DriverMonkey, AGameFailureNamesSeedEventAndFile) {
  testing_support::TempDir work;
  copyAssets(work.path() / "assets");
  // The list of children stays the same length, so the fault comes out only when the item is
  // created during play.
  editJson(work.path() / "assets", kPackage / "UIAbout.json",
           [](Json& j) { j["children"][0]["name"] = "renamed"; });
  // Random events have to reach the damaged item, hence as many as 3000; the fixed seed and start
  // time make the run repeatable.
  auto run = testing_support::runToEnd(testing_support::programPath("velmora-drive"),
                                       {"--assets", (work.path() / "assets").string(), "--monkey", "3000",
                                        "--seed", "5", "--start", "2027-01-01 10:00:00"},
                                       work.path());
  EXPECT_EQ(run.status, 1) << run.out;
  // Unlike the cases above, this failure is reported in the driver's log on standard output. The
  // match stops before the event number, so the test does not depend on which event it was.
  EXPECT_EQ(run.out.rfind("driver: error: monkey seed 5 event ", 0), 0u) << run.out;
  EXPECT_NE(
      run.out.find(": the game failed: " + (work.path() / "assets" / kPackage / "UIAbout.json").string()),
      std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("driver: before it: "), std::string::npos) << run.out;
}

TEST(DriverCommandLine, AFolderAsScriptIsAUsageError) {
  testing_support::TempDir work;
  auto run = testing_support::runToEnd(testing_support::programPath("velmora-drive"), {work.path().string()},
                                       work.path());
  // Status 2 keeps a wrong command line apart from status 1, a failure of the game or its assets.
  EXPECT_EQ(run.status, 2);
  // The line break in the pattern makes the path end there; text after that first line is allowed.
  EXPECT_EQ(run.err.rfind("velmora-drive: SCRIPT is a folder: " + work.path().string() + "\n", 0), 0u)
      << run.err;
  EXPECT_TRUE(run.out.empty()) << run.out;
}

}  // namespace
