// Music sources and one-shot clips, played through a swappable backend.
// Main thread only.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/listener_slot.h"

namespace engine {

// What actually makes sound. Sources are numbered from 0; a clip is a name.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts `clip` looping on `source`, resuming it when it is the paused clip.
  virtual void playMusic(int source, const std::string& clip) = 0;
  virtual void pauseMusic(int source) = 0;
  virtual void setMusicVolume(int source, float volume) = 0;
  // Plays `clip` once, over whatever else is playing.
  virtual void playClip(const std::string& clip) = 0;
};

class NullAudioBackend final : public AudioBackend {
 public:
  void playMusic(int, const std::string&) override {}
  void pauseMusic(int) override {}
  void setMusicVolume(int, float) override {}
  void playClip(const std::string&) override {}
};

// Keeps every call as a text line: "music 0 play bgm", "music 0 pause",
// "music 0 volume 0.5", "clip win".
class RecordingAudioBackend final : public AudioBackend {
 public:
  void playMusic(int source, const std::string& clip) override;
  void pauseMusic(int source) override;
  void setMusicVolume(int source, float volume) override;
  void playClip(const std::string& clip) override;

  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

class Audio;

// One looping music source; owned by Audio.
class MusicSource {
 public:
  MusicSource(const MusicSource&) = delete;
  MusicSource& operator=(const MusicSource&) = delete;

  // A different clip stops the source; play() then starts the new clip.
  void setClip(std::string clip);
  const std::string& clip() const { return clip_; }
  // Starts the clip unless the source is already playing; without a clip
  // nothing plays.
  void play();
  void pause();
  bool isPlaying() const { return playing_; }
  float volume() const { return volume_; }
  // Clamped to 0..1; not a number counts as 0.
  void setVolume(float volume);

 private:
  friend class Audio;
  MusicSource(Audio& audio, int index) : audio_(audio), index_(index) {}

  Audio& audio_;
  int index_;
  std::string clip_;
  bool playing_ = false;
  float volume_ = 1.0f;
};

class Audio {
 public:
  // A null backend means silence (NullAudioBackend).
  explicit Audio(std::unique_ptr<AudioBackend> backend = nullptr);
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  MusicSource& music() { return sources_[0]; }
  MusicSource& music2() { return sources_[1]; }
  // Plays `clip` once; clips overlap each other and the music. An empty name
  // plays nothing.
  void playOneShot(const std::string& clip);

  AudioBackend& backend() { return *backend_; }
  // Replaces the backend and hands it the current volumes and playing music.
  void setBackend(std::unique_ptr<AudioBackend> backend);

  // Told one line per effect: "sound: NAME" for a one-shot clip and
  // "music: play", "music: pause", "music: volume V" ("music2: ..." for the
  // second source). Returns an id for removeListener.
  int setListener(std::function<void(const std::string& line)> listener);
  void removeListener(int id) { listener_.remove(id); }

 private:
  friend class MusicSource;
  void notify(const std::string& line);
  void notifyMusic(int source, const std::string& what);

  std::unique_ptr<AudioBackend> backend_;
  std::array<MusicSource, 2> sources_;
  ListenerSlot<const std::string&> listener_;
};

}  // namespace engine
