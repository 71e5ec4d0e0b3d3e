// The SDL_mixer audio backend on SDL's silent dummy driver.
#include "desktop/sdl_mixer_audio_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log.h"

namespace desktop {
namespace {

const std::filesystem::path kSounds = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / "sounds";

class MixerBackendTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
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

TEST_F(MixerBackendTest, MusicPlaysPausesResumesAndSwitches) {
  engine::LogRecorder log;
  SdlMixerAudioBackend backend(kSounds);
  ASSERT_TRUE(backend.available());
  EXPECT_EQ(backend.driverName(), "dummy");

  backend.playMusic(0, "bgm");
  EXPECT_TRUE(backend.isMusicPlaying(0));
  EXPECT_FALSE(backend.isMusicPlaying(1));
  backend.pauseMusic(0);
  EXPECT_FALSE(backend.isMusicPlaying(0));
  EXPECT_EQ(Mix_Paused(0), 1);
  backend.playMusic(0, "bgm");  // resumes the paused clip
  EXPECT_TRUE(backend.isMusicPlaying(0));
  EXPECT_EQ(Mix_Paused(0), 0);

  backend.playMusic(1, "ufox");  // the second source runs beside the first
  EXPECT_TRUE(backend.isMusicPlaying(0));
  EXPECT_TRUE(backend.isMusicPlaying(1));
  backend.playMusic(0, "win");
  EXPECT_EQ(backend.musicClip(0), "win");
  EXPECT_TRUE(backend.isMusicPlaying(0));

  backend.setMusicVolume(1, 0.5f);
  EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 2);
  backend.setMusicVolume(1, 7.0f);
  EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);
  EXPECT_FALSE(log.contains(engine::LogLevel::Warning, ""));
}

TEST_F(MixerBackendTest, OneShotClipsOverlapBesideTheMusic) {
  SdlMixerAudioBackend backend(kSounds);
  ASSERT_TRUE(backend.available());
  backend.playMusic(0, "bgm");
  for (int i = 0; i < 3; ++i) backend.playClip("over");
  EXPECT_EQ(Mix_Playing(-1), 4);
  EXPECT_TRUE(backend.isMusicPlaying(0));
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
