// The SDL_mixer audio backend on SDL's silent dummy driver.
#include "desktop/sdl_mixer_audio_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/log.h"

namespace desktop {
namespace {

const std::filesystem::path kSounds = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / "sounds";

class MixerBackendTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

// An open backend whose device does not mix, so that its channels change only
// through calls and no clip ends while a test looks.
class HeldMixerTest : public MixerBackendTest {
 protected:
  void SetUp() override {
    MixerBackendTest::SetUp();
    backend.emplace(kSounds);
    ASSERT_TRUE(backend->available());
    SDL_PauseAudio(1);
  }
  std::optional<SdlMixerAudioBackend> backend;
};

int countLines(const engine::LogRecorder& log, engine::LogLevel level, const std::string& fragment) {
  int count = 0;
  for (const auto& line : log.lines())
    count += line.level == level && line.text.find(fragment) != std::string::npos;
  return count;
}

TEST_F(MixerBackendTest, MissingClipWarnsOncePerName) {
  engine::LogRecorder log;
  SdlMixerAudioBackend backend(kSounds);
  ASSERT_TRUE(backend.available());
  backend.playClip("noSuchClip");
  backend.playClip("noSuchClip");
  backend.playMusic(1, "noSuchClip");
  backend.playClip("otherMissing");
  EXPECT_EQ(countLines(log, engine::LogLevel::Warning, "\"noSuchClip\""), 1);
  EXPECT_EQ(countLines(log, engine::LogLevel::Warning, "\"otherMissing\""), 1);
  EXPECT_FALSE(backend.isMusicPlaying(1));
}

TEST_F(HeldMixerTest, MusicPlaysPausesResumesAndSwitches) {
  engine::LogRecorder log;
  EXPECT_EQ(backend->driverName(), "dummy");

  backend->playMusic(0, "bgm");
  EXPECT_TRUE(backend->isMusicPlaying(0));
  EXPECT_FALSE(backend->isMusicPlaying(1));
  backend->pauseMusic(0);
  EXPECT_FALSE(backend->isMusicPlaying(0));
  EXPECT_EQ(Mix_Paused(0), 1);
  backend->playMusic(0, "bgm");  // resumes the paused clip
  EXPECT_TRUE(backend->isMusicPlaying(0));
  EXPECT_EQ(Mix_Paused(0), 0);

  backend->playMusic(1, "ufox");  // the second source runs beside the first
  EXPECT_TRUE(backend->isMusicPlaying(0));
  EXPECT_TRUE(backend->isMusicPlaying(1));
  backend->playMusic(0, "win");
  EXPECT_EQ(backend->musicClip(0), "win");
  EXPECT_TRUE(backend->isMusicPlaying(0));

  backend->setMusicVolume(1, 0.5f);
  EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 2);
  backend->setMusicVolume(1, 7.0f);
  EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);
  EXPECT_FALSE(log.contains(engine::LogLevel::Warning, ""));
}

// SDL's clock starts at 0 with SDL, and SDL_mixer takes a pause at tick 0 for none.
TEST_F(MixerBackendTest, PauseTakesRightAfterTheBackendStartsSdl) {
  ASSERT_EQ(SDL_WasInit(0), 0u) << "SDL still runs from an earlier test";
  SdlMixerAudioBackend backend(kSounds);
  ASSERT_TRUE(backend.available());
  backend.playMusic(0, "itemClicked");  // the smallest clip: it loads well within a millisecond
  backend.pauseMusic(0);
  EXPECT_EQ(Mix_Paused(0), 1);
  EXPECT_FALSE(backend.isMusicPlaying(0));
}

TEST_F(HeldMixerTest, ReportsWhatTheMixerPlays) {
  backend->playMusic(0, "bgm");
  backend->pauseMusic(0);
  Mix_Resume(0);
  EXPECT_TRUE(backend->isMusicPlaying(0));
  Mix_Pause(0);
  EXPECT_FALSE(backend->isMusicPlaying(0));
  backend->playMusic(0, "bgm");
  EXPECT_EQ(Mix_Paused(0), 0);
  EXPECT_TRUE(backend->isMusicPlaying(0));
  Mix_HaltChannel(0);
  EXPECT_FALSE(backend->isMusicPlaying(0));
  backend->playMusic(0, "bgm");  // starts the clip again
  EXPECT_EQ(Mix_Playing(0), 1);
  EXPECT_TRUE(backend->isMusicPlaying(0));
}

TEST_F(HeldMixerTest, OneShotClipsOverlapBesideTheMusic) {
  backend->playMusic(0, "bgm");
  for (int i = 0; i < 3; ++i) backend->playClip("over");
  EXPECT_EQ(Mix_Playing(-1), 4);
  EXPECT_TRUE(backend->isMusicPlaying(0));
}

TEST_F(MixerBackendTest, UnknownDriverFallsBackToDummy) {
  setenv("SDL_AUDIODRIVER", "noSuchDriver", 1);
  engine::LogRecorder log;
  SdlMixerAudioBackend backend(kSounds);
  EXPECT_TRUE(backend.available());
  EXPECT_EQ(backend.driverName(), "dummy");
  backend.playMusic(0, "bgm");
  EXPECT_TRUE(backend.isMusicPlaying(0));
}

}  // namespace
}  // namespace desktop
