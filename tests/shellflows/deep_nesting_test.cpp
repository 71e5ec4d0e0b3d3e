// Saved dictionaries nested far too deep: unreadable, kept aside and rebuilt,
// at every start and every read, without exhausting the stack.
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/json.h"
#include "game_fixture.h"

namespace {

struct NestedCase {
  const char* key;
  int depth;
  bool objects;  // nested objects rather than lists
};

void PrintTo(const NestedCase& c, std::ostream* os) {
  *os << c.key << " " << c.depth << (c.objects ? " objects" : " lists");
}

// A dictionary whose first entry holds `depth` nested lists or objects.
std::string nested(const NestedCase& c) {
  const std::string open = c.objects ? "{\"k\":" : "[";
  const std::string close = c.objects ? "}" : "]";
  std::string text = "{\"Level_zhaokouzhao\":";
  text.reserve(text.size() + static_cast<std::size_t>(c.depth) * (open.size() + close.size()) + 8);
  for (int i = 0; i < c.depth; ++i) text += open;
  text += "1";
  for (int i = 0; i < c.depth; ++i) text += close;
  return text + "}";
}

const NestedCase kCases[] = {
    {"LevelsState", 100000, false},       {"LevelsState", 200000, true},
    {"AchievementsState", 150000, false}, {"AchievementsState", 200000, true},
    {"AchievementsIsNew", 100000, true},  {"AchievementsIsNew", 200000, false},
};

class DeepNesting : public GameFixture, public ::testing::WithParamInterface<NestedCase> {};

TEST_P(DeepNesting, IsKeptAsideAndRebuiltAtTheNextStart) {
  const NestedCase& c = GetParam();
  const std::string text = nested(c);
  startGame();
  wait(3);
  prefs().setString(c.key, text);
  stopGame();

  startGame();  // the next start reads the saved state
  wait(3);
  ASSERT_NE(onRoot("UIMain"), nullptr);
  EXPECT_EQ(data().getLevelState(1), 1);
  EXPECT_FALSE(data().getAchievementsState("zhaokouzhao_1"));
  EXPECT_EQ(data().getAchievementsIsNew("zhaokouzhao_1"), 0);

  std::smatch kept;
  const std::string out = output();
  ASSERT_TRUE(std::regex_search(
      out, kept,
      std::regex(std::string("saved \"") + c.key + "\" could not be read; kept it as \"([^\"]+)\"")))
      << out.substr(0, 2000);
  EXPECT_EQ(prefs().getString(kept[1]), text);
  auto rebuilt = engine::parseJson(prefs().getString(c.key));
  ASSERT_TRUE(rebuilt);
  EXPECT_TRUE(rebuilt->is_object());
}

INSTANTIATE_TEST_SUITE_P(Dictionaries, DeepNesting, ::testing::ValuesIn(kCases), [](const auto& info) {
  return std::string(info.param.key) + "_" + std::to_string(info.param.depth) +
         (info.param.objects ? "_objects" : "_lists");
});

}  // namespace
