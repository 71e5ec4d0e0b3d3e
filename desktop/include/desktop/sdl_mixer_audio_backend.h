// The engine's audio backend on SDL_mixer: each music source loops on a
// reserved channel, one-shot clips overlap on the free channels. Clips are
// "<soundsDir>/<name>.wav" or ".ogg", loaded on first use and kept. Whether a
// source plays or is paused is read from SDL_mixer, never kept beside it.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/sdl_handles.h"
#include "engine/audio.h"

namespace desktop {

class SdlMixerAudioBackend final : public engine::AudioBackend {
 public:
  static constexpr int kMusicSources = 2;

  // Opens the sound device; without one it falls back to SDL's "dummy"
  // driver, and when that fails too it logs one warning and stays silent.
  explicit SdlMixerAudioBackend(std::filesystem::path soundsDir);
  ~SdlMixerAudioBackend() override;

  void playMusic(int source, const std::string& clip) override;
  void pauseMusic(int source) override;
  void setMusicVolume(int source, float volume) override;
  void playClip(const std::string& clip) override;

  // False when no device could be opened (everything is then silent).
  bool available() const { return open_; }
  // The SDL audio driver in use, e.g. "pulseaudio" or "dummy"; empty when silent.
  std::string driverName() const;
  bool isMusicPlaying(int source) const;
  const std::string& musicClip(int source) const;

 private:
  struct Music {
    std::string clip;
    int volume = MIX_MAX_VOLUME;
  };
  Mix_Chunk* chunk(const std::string& name);
  bool openDevice();
  Music* music(int source);
  // The source's clip runs on its channel, possibly paused.
  bool started(int source) const { return open_ && Mix_Playing(source) != 0; }

  std::filesystem::path soundsDir_;
  std::unique_ptr<SdlSubsystem> sdl_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: missing, already warned
  Music music_[kMusicSources];
};

}  // namespace desktop
