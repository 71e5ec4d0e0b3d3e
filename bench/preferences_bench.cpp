// Write-then-read round trips on the SQLite preferences store; each write is
// a durable commit, so this measures what one saved setting costs the game.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/data_dir.h"
#include "engine/preferences.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh temporary folder, removed afterwards.
class TempStore {
 public:
  TempStore() {
    std::string pattern = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    store_.emplace(dir_ / engine::kPreferencesFileName);
  }
  ~TempStore() {
    store_.reset();
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  TempStore(const TempStore&) = delete;
  TempStore& operator=(const TempStore&) = delete;

  engine::SqlitePreferences& store() { return *store_; }

 private:
  fs::path dir_;
  std::optional<engine::SqlitePreferences> store_;
};

void BM_SqliteIntRoundTrip(benchmark::State& state) {
  TempStore temp;
  int value = 0;
  for (auto _ : state) {
    temp.store().setInt("level.3.best", ++value);
    benchmark::DoNotOptimize(temp.store().getInt("level.3.best"));
  }
}
BENCHMARK(BM_SqliteIntRoundTrip);

void BM_SqliteTextRoundTrip(benchmark::State& state) {
  TempStore temp;
  const std::string text(static_cast<std::size_t>(state.range(0)), 'x');
  for (auto _ : state) {
    temp.store().setString("save.slot", text);
    benchmark::DoNotOptimize(temp.store().getString("save.slot"));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SqliteTextRoundTrip)->Arg(16)->Arg(4096);

// Reads alone, as the game does on every screen it shows.
void BM_SqliteRead(benchmark::State& state) {
  TempStore temp;
  for (int i = 0; i < 100; ++i) temp.store().setInt("key" + std::to_string(i), i);
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(temp.store().getInt("key" + std::to_string(i++ % 100)));
}
BENCHMARK(BM_SqliteRead);

}  // namespace
