/*
 * Plays music on two sources and sounds as one-shots through an exchangeable backend, and reports
 * each change as a line of text to a listener. Each source keeps its own clip, volume and playing
 * state and passes on real changes only. That kept state is what lets a new backend take over in
 * the middle of the music.
 */
#include "engine/audio.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Shortest usual text of a volume: 0.5 -> "0.5", 1 -> "1", 0.3f -> "0.3".
std::string formatVolume(float volume) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(volume));
  return buffer;
}

std::string musicLine(int source, const std::string& what) {
  return "music " + std::to_string(source) + " " + what;
}

}  // namespace

void RecordingAudioBackend::playMusic(int source, const std::string& clip) {
  lines_.push_back(musicLine(source, "play " + clip));
}

void RecordingAudioBackend::pauseMusic(int source) { lines_.push_back(musicLine(source, "pause")); }

void RecordingAudioBackend::setMusicVolume(int source, float volume) {
  lines_.push_back(musicLine(source, "volume " + formatVolume(volume)));
}

void RecordingAudioBackend::playClip(const std::string& clip) { lines_.push_back("clip " + clip); }

void MusicSource::setClip(std::string clip) {
  if (clip == clip_) return;
  // Pauses while clip_ still names the old music; the new clip stays silent until play() is
  // called.
  pause();
  clip_ = std::move(clip);
}

void MusicSource::play() {
  if (playing_ || clip_.empty()) return;
  playing_ = true;
  audio_.backend().playMusic(index_, clip_);
  audio_.notifyMusic(index_, "play");
}

void MusicSource::pause() {
  if (!playing_) return;
  playing_ = false;
  audio_.backend().pauseMusic(index_);
  audio_.notifyMusic(index_, "pause");
}

void MusicSource::setVolume(float volume) {
  // Clamping comes before the comparison, so 1.7 on a source already at 1 counts as no change and
  // sends nothing. NaN becomes 0.
  float clamped = std::isnan(volume) ? 0.0f : std::fmin(1.0f, std::fmax(0.0f, volume));
  if (clamped == volume_) return;
  volume_ = clamped;
  audio_.backend().setMusicVolume(index_, volume_);
  audio_.notifyMusic(index_, "volume " + formatVolume(volume_));
}

// A null backend is replaced by a silent one, so the sources can call backend() without a check.
Audio::Audio(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()),
      sources_{MusicSource(*this, 0), MusicSource(*this, 1)} {}

void Audio::playOneShot(const std::string& clip) {
  if (clip.empty()) return;
  backend_->playClip(clip);
  notify("sound: " + clip);
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  for (const MusicSource& source : sources_) {
    // The volume goes first so that the music does not begin at the wrong level. A volume of 1 is
    // not sent: a backend has to start there.
    if (source.volume_ != 1.0f) backend_->setMusicVolume(source.index_, source.volume_);
    if (source.playing_) backend_->playMusic(source.index_, source.clip_);
  }
}

int Audio::setListener(std::function<void(const std::string& line)> listener) {
  return listener_.set(std::move(listener));
}

void Audio::notify(const std::string& line) { listener_.notify(line); }

void Audio::notifyMusic(int source, const std::string& what) {
  notify((source == 0 ? "music: " : "music2: ") + what);
}

}  // namespace engine
