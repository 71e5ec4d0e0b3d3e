/*
 * Plays looping music and one-shot clips through SDL_mixer, with every sound loaded as a chunk and
 * cached by name. Each music source owns the channel of the same number, and clips share the
 * remaining ones. Without a sound device the silent dummy driver is tried; if that fails as well,
 * nothing plays, but the requested clips and volumes are still recorded.
 */
#include "desktop/sdl_mixer_audio_backend.h"

#include <cmath>

#include "engine/log.h"

namespace desktop {
namespace {

constexpr int kChannels = 16;
constexpr int kFrequency = 22050;
constexpr int kChunkSize = 1024;

std::string sdlError() { return SDL_GetError(); }

}  // namespace

SdlMixerAudioBackend::SdlMixerAudioBackend(std::filesystem::path soundsDir)
    : soundsDir_(std::move(soundsDir)) {
  open_ = openDevice();
  if (!open_) return;
  Mix_AllocateChannels(kChannels);
  // Channels 0 .. kMusicSources-1 belong to the music sources.
  Mix_ReserveChannels(kMusicSources);
}

bool SdlMixerAudioBackend::openDevice() {
  const auto tryOpen = [this](const char* driver) {
    // Override priority makes this choice win over a driver set in the environment.
    if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    sdl_ = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO);
    if (sdl_->ok() && Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) == 0) return true;
    sdl_.reset();
    return false;
  };
  // Paired with the Mix_Quit below on failure, or with the one in the destructor once a device is
  // open.
  Mix_Init(MIX_INIT_OGG);
  if (tryOpen(nullptr)) return true;
  const std::string firstError = sdlError();
  if (tryOpen("dummy")) {
    engine::logInfo("audio: no sound device (" + firstError + "), using the silent dummy driver");
    return true;
  }
  engine::logWarning("audio: no sound device and no dummy driver, playing nothing: " + sdlError());
  Mix_Quit();
  return false;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
  if (!open_) return;
  // Channels stop before their chunks are freed, and the chunks go before the mixer closes. The
  // SDL audio subsystem is a member, so it outlives this body.
  Mix_HaltChannel(-1);
  for (auto& [name, loaded] : chunks_) {
    if (loaded != nullptr) Mix_FreeChunk(loaded);
  }
  Mix_CloseAudio();
  Mix_Quit();
}

std::string SdlMixerAudioBackend::driverName() const {
  if (!open_) return {};
  const char* name = SDL_GetCurrentAudioDriver();
  return name == nullptr ? std::string() : std::string(name);
}

// The chunk stays owned by the cache until the destructor, so callers must not free it.
Mix_Chunk* SdlMixerAudioBackend::chunk(const std::string& name) {
  auto found = chunks_.find(name);
  if (found != chunks_.end()) return found->second;
  Mix_Chunk* loaded = nullptr;
  for (const char* extension : {".wav", ".ogg"}) {
    const std::filesystem::path file = soundsDir_ / (name + extension);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    loaded = Mix_LoadWAV(file.string().c_str());
    if (loaded == nullptr) engine::logWarning("audio: cannot read " + file.string() + ": " + Mix_GetError());
    // The first file that exists decides: an unreadable .wav is not replaced by an .ogg of the
    // same name.
    break;
  }
  if (loaded == nullptr) {
    engine::logWarning("audio: no sound clip \"" + name + "\" in " + soundsDir_.string());
  }
  // A null is stored too, so a missing clip is searched for and logged only once.
  chunks_.emplace(name, loaded);
  return loaded;
}

SdlMixerAudioBackend::Music* SdlMixerAudioBackend::music(int source) {
  if (source < 0 || source >= kMusicSources) {
    engine::logWarning("audio: no music source " + std::to_string(source));
    return nullptr;
  }
  return &music_[source];
}

void SdlMixerAudioBackend::playMusic(int source, const std::string& clip) {
  Music* m = music(source);
  if (m == nullptr) return;
  // Asking again for the current clip resumes it if paused and otherwise leaves it running, rather
  // than starting it over.
  if (started(source) && m->clip == clip) {
    if (Mix_Paused(source) != 0) Mix_Resume(source);
    return;
  }
  if (started(source)) Mix_HaltChannel(source);
  // Recorded before the checks below, so musicClip() names the requested clip even when nothing
  // can play. An empty name just stops the source.
  m->clip = clip;
  if (!open_ || clip.empty()) return;
  Mix_Chunk* loaded = chunk(clip);
  if (loaded == nullptr) return;
  Mix_Volume(source, m->volume);
  // The -1 repeats the clip without end.
  Mix_PlayChannel(source, loaded, -1);
}

void SdlMixerAudioBackend::pauseMusic(int source) {
  if (music(source) == nullptr || !started(source)) return;
  // SDL_mixer marks a paused channel with SDL's tick count, and a count of 0
  // reads as not paused: in the first millisecond after SDL (re)started, the
  // pause waits for the clock to move.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  Mix_Pause(source);
}

void SdlMixerAudioBackend::setMusicVolume(int source, float volume) {
  Music* m = music(source);
  if (m == nullptr) return;
  // NaN becomes silence and the rest is clamped to 0 to 1. With SDL_mixer's maximum of 128, a
  // volume of 0.5 gives 64.
  const float clamped = std::isnan(volume) ? 0.0f : std::fmin(1.0f, std::fmax(0.0f, volume));
  m->volume = static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
  if (open_) Mix_Volume(source, m->volume);
}

void SdlMixerAudioBackend::playClip(const std::string& clip) {
  if (!open_ || clip.empty()) return;
  Mix_Chunk* loaded = chunk(clip);
  // With every free channel busy the clip is dropped.
  if (loaded != nullptr) Mix_PlayChannel(-1, loaded, 0);
}

bool SdlMixerAudioBackend::isMusicPlaying(int source) const {
  if (source < 0 || source >= kMusicSources) return false;
  return started(source) && Mix_Paused(source) == 0;
}

const std::string& SdlMixerAudioBackend::musicClip(int source) const {
  // Static because a reference to it is returned.
  static const std::string none;
  return source >= 0 && source < kMusicSources ? music_[source].clip : none;
}

}  // namespace desktop
