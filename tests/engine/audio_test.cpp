/*
 * Checks how music sources and one-shot clips turn calls into backend commands and listener lines.
 * Audio owns its backend and passes on only real changes, so the tests compare complete lists of
 * lines, which also shows that repeated calls add nothing. The backend's lines name a source by
 * index and include the clip, while the listener's lines name it music or music2. State lives in
 * the sources and not in the backend, so a backend can be replaced while music is playing.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// An Audio playing through a recording backend, with its listener lines.
struct RecordedAudio {
  RecordedAudio() {
    auto backend = std::make_unique<RecordingAudioBackend>();
    // The plain pointer is taken before the move, because afterwards the audio owns the backend.
    // It is good only while the audio keeps this backend.
    recorder = backend.get();
    audio = std::make_unique<Audio>(std::move(backend));
    // The listener captures this, so a RecordedAudio has to stay where it was built; the tests
    // make it as a local and do not move it.
    audio->setListener([this](const std::string& line) { heard.push_back(line); });
  }
  std::unique_ptr<Audio> audio;
  RecordingAudioBackend* recorder = nullptr;
  Lines heard;
};

TEST(Audio, PlayStartsTheClipOnceAndDoesNotRestartWhilePlaying) {
  RecordedAudio a;
  a.audio->music().setClip("bgm");
  a.audio->music().play();
  a.audio->music().play();
  EXPECT_TRUE(a.audio->music().isPlaying());
  EXPECT_EQ(a.recorder->lines(), Lines{"music 0 play bgm"});
  EXPECT_EQ(a.heard, Lines{"music: play"});
}

// The backend gets no separate resume command: going on after a pause is sent as the same play
// line as the first start.
TEST(Audio, PauseThenPlayResumes) {
  RecordedAudio a;
  MusicSource& music = a.audio->music();
  music.setClip("bgm");
  music.play();
  music.pause();
  EXPECT_FALSE(music.isPlaying());
  music.pause();  // already paused: nothing more
  music.play();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(a.recorder->lines(), (Lines{"music 0 play bgm", "music 0 pause", "music 0 play bgm"}));
  EXPECT_EQ(a.heard, (Lines{"music: play", "music: pause", "music: play"}));
}

TEST(Audio, PlayWithoutClipPlaysNothing) {
  RecordedAudio a;
  a.audio->music().play();
  EXPECT_FALSE(a.audio->music().isPlaying());
  EXPECT_TRUE(a.recorder->lines().empty());
}

TEST(Audio, ChangingTheClipStopsTheSourceUntilPlayedAgain) {
  RecordedAudio a;
  MusicSource& music = a.audio->music();
  music.setClip("bgm");
  music.play();
  music.setClip("bgm");  // the same clip changes nothing
  EXPECT_TRUE(music.isPlaying());
  // Another clip on a playing source sends a pause and leaves the source stopped. The new clip is
  // not heard until play() is called again.
  music.setClip("menu");
  EXPECT_FALSE(music.isPlaying());
  music.play();
  EXPECT_EQ(a.recorder->lines(), (Lines{"music 0 play bgm", "music 0 pause", "music 0 play menu"}));
}

TEST(Audio, SecondSourceIsIndependent) {
  RecordedAudio a;
  a.audio->music().setClip("bgm");
  a.audio->music2().setClip("ambience");
  a.audio->music().play();
  a.audio->music2().play();
  a.audio->music2().pause();
  EXPECT_TRUE(a.audio->music().isPlaying());
  EXPECT_FALSE(a.audio->music2().isPlaying());
  // The second source appears as index 1 in the backend's lines, and pausing it sends nothing for
  // index 0.
  EXPECT_EQ(a.recorder->lines(),
            (Lines{"music 0 play bgm", "music 1 play ambience", "music 1 pause"}));
  EXPECT_EQ(a.heard, (Lines{"music: play", "music2: play", "music2: pause"}));
}

TEST(Audio, VolumeIsClampedToZeroToOne) {
  struct Case {
    float in;
    float expected;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f},   {-0.25f, 0.0f},
      {1.5f, 1.0f}, {inf, 1.0f},  {-inf, 0.0f},   {std::nanf(""), 0.0f},
  };
  for (const Case& c : cases) {
    Audio audio;
    // Starts from a value that no case expects, so a setVolume that ignored its input would be
    // noticed. This matters most for NaN, which has to become 0 and not leave the old volume in
    // place.
    audio.music().setVolume(0.7f);
    audio.music().setVolume(c.in);
    EXPECT_EQ(audio.music().volume(), c.expected) << "input " << c.in;
  }
}

TEST(Audio, VolumeReachesBackendAndListenerOnlyWhenItChanges) {
  RecordedAudio a;
  EXPECT_EQ(a.audio->music().volume(), 1.0f);
  a.audio->music().setVolume(0.5f);
  a.audio->music().setVolume(0.5f);
  // 3 is clamped to 1 before it is compared and reported. That differs from 0.5, so it is sent,
  // and as 1, while the second 0.5 above was no change and sent nothing.
  a.audio->music().setVolume(3.0f);
  EXPECT_EQ(a.recorder->lines(), (Lines{"music 0 volume 0.5", "music 0 volume 1"}));
  EXPECT_EQ(a.heard, (Lines{"music: volume 0.5", "music: volume 1"}));
}

TEST(Audio, OneShotClipsOverlapEachOtherAndTheMusic) {
  RecordedAudio a;
  a.audio->music().setClip("bgm");
  a.audio->music().play();
  a.audio->playOneShot("itemClicked");
  // The same name twice in a row gives two lines, unlike play() on a source that is already
  // playing.
  a.audio->playOneShot("itemClicked");
  a.audio->playOneShot("win");
  EXPECT_TRUE(a.audio->music().isPlaying());
  EXPECT_EQ(a.recorder->lines(),
            (Lines{"music 0 play bgm", "clip itemClicked", "clip itemClicked", "clip win"}));
  EXPECT_EQ(a.heard, (Lines{"music: play", "sound: itemClicked", "sound: itemClicked", "sound: win"}));
}

TEST(Audio, EmptyOneShotNamePlaysNothing) {
  RecordedAudio a;
  a.audio->playOneShot("");
  EXPECT_TRUE(a.recorder->lines().empty());
  EXPECT_TRUE(a.heard.empty());
}

// Calls made without a real backend are remembered, and setBackend() brings the new one up to
// date.
TEST(Audio, NewBackendReceivesTheCurrentState) {
  Audio audio;  // null backend
  audio.music().setClip("bgm");
  audio.music().play();
  audio.music().setVolume(0.25f);
  audio.music2().setClip("ambience");  // not playing

  auto backend = std::make_unique<RecordingAudioBackend>();
  RecordingAudioBackend* recorder = backend.get();
  audio.setBackend(std::move(backend));
  EXPECT_EQ(&audio.backend(), recorder);
  // The volume comes before the play, so the clip does not start at the wrong loudness. The second
  // source is not playing and has its default volume, so it sends nothing.
  EXPECT_EQ(recorder->lines(), (Lines{"music 0 volume 0.25", "music 0 play bgm"}));

  // The recorder pointer is not used past this line, since the audio owned the object behind it.
  audio.setBackend(nullptr);  // back to silence, still usable
  audio.playOneShot("win");
  EXPECT_TRUE(audio.music().isPlaying());
}

}  // namespace
}  // namespace engine
