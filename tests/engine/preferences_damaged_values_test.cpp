// Values in a sound store file that the store cannot read: each is named in
// one warning when the store opens, reads as missing, and nothing else changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/data_dir.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "store_files.h"
#include "temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

struct DamagedValue {
  const char* name;
  const char* sql;  // run on a store holding TiLiNum = 50 and UserId = "id"
  const char* key;
  std::vector<std::string> warning;  // fragments of the one warning
};

// GoogleTest finds this overload by its name and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const DamagedValue& c, std::ostream* os) { *os << c.name; }

class DamagedValueInStore : public ::testing::TestWithParam<DamagedValue> {};

TEST_P(DamagedValueInStore, GetsOneWarningNamingItAndReadsAsMissing) {
  TempDir dir;
  const fs::path file = dir.path() / kPreferencesFileName;
  {
    // The scope closes this store before the SQL below changes the file behind its back.
    SqlitePreferences store(file);
    store.setInt("TiLiNum", 50);
    store.setString("UserId", "id");
  }
  testing_support::execSql(file, GetParam().sql);
  // Recording starts after the damage is done, so the lines counted below come from the second
  // opening alone.
  LogRecorder log;
  SqlitePreferences store(file);
  EXPECT_TRUE(store.persistent());
  // An assertion that stops the test, because the lines below index the first entry.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
  for (const std::string& fragment : GetParam().warning) {
    EXPECT_NE(log.lines()[0].text.find(fragment), std::string::npos) << log.lines()[0].text;
  }
  // The key is read as both types, each with a fallback that differs from the default, so neither
  // a converted number nor a leftover text can pass.
  EXPECT_EQ(store.getInt(GetParam().key, -1), -1);
  EXPECT_EQ(store.getString(GetParam().key, "none"), "none");
  EXPECT_EQ(store.getString("UserId"), "id");
}

const DamagedValue kDamagedValues[] = {
    {"IntBeyond32Bits",
     "UPDATE preferences SET int_value = 1099511627776 WHERE key = 'TiLiNum'",
     "TiLiNum",
     {"\"TiLiNum\"", "1099511627776", "reads as missing"}},
    {"NegativeIntBeyond32Bits",
     "UPDATE preferences SET int_value = -2147483649 WHERE key = 'TiLiNum'",
     "TiLiNum",
     {"\"TiLiNum\"", "-2147483649"}},
    {"RowOfUnknownKind",
     "PRAGMA ignore_check_constraints = ON;"
     "INSERT INTO preferences (key, kind, int_value, text_value) VALUES ('IsHelpPlayed', 'blob', 1, 'x')",
     "IsHelpPlayed",
     {"\"IsHelpPlayed\"", "unknown kind \"blob\"", "reads as missing"}},
    {"RowOfUnknownKindInATableWithoutItsRules",
     "CREATE TABLE loose (key TEXT PRIMARY KEY, kind TEXT, int_value INTEGER, text_value TEXT);"
     "INSERT INTO loose SELECT * FROM preferences;"
     "INSERT INTO loose VALUES ('IsHelpPlayed', 'real', 1.5, NULL);"
     "DROP TABLE preferences; ALTER TABLE loose RENAME TO preferences",
     "IsHelpPlayed",
     {"\"IsHelpPlayed\"", "unknown kind \"real\""}},
};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedValueInStore, ::testing::ValuesIn(kDamagedValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DanglingLink, InPlaceOfTheStoreIsReplacedWithOneWarning) {
  TempDir dir;
  const fs::path file = dir.path() / kPreferencesFileName;
  // The folder "gone" does not exist either, so SQLite could not create the database through the
  // link.
  fs::create_symlink(dir.path() / "gone" / "prefs.sqlite3", file);
  LogRecorder log;
  {
    SqlitePreferences store(file);
    EXPECT_TRUE(store.persistent());
    store.setInt("a", 1);
  }
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
  EXPECT_NE(log.lines()[0].text.find(file.string() + " was a link to " + (dir.path() / "gone").string()),
            std::string::npos)
      << log.lines()[0].text;
  EXPECT_FALSE(fs::is_symlink(file));
  // The value is read after the first store has closed, which shows it went to a real file and not
  // only to memory.
  EXPECT_EQ(SqlitePreferences(file).getInt("a"), 1);
}

}  // namespace
}  // namespace engine
