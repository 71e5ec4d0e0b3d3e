// soundController: the persistent audio service: the music and two lists of
// named one-shot clips, configured by the entry scene.
#pragma once

#include <string>
#include <vector>

#include "engine/game_object.h"

namespace engine {
class MusicSource;
}

namespace shell {

class soundController : public engine::Component {
 public:
  struct SoundGroup {
    std::string audioClip;  // clip the audio backend plays
    std::string soundName;
  };

  std::vector<SoundGroup> sound_List;
  std::vector<SoundGroup> sound_Listnew;
  engine::MusicSource* bgmSound = nullptr;
  engine::MusicSource* bgmSound2 = nullptr;
  static inline soundController* instance = nullptr;
  bool soundIsOn = true;
  bool effectIsOn = true;

  void awake() override;
  void onDestroy() override;

  void PlayBGM();
  void StopBGM();
  void togglePlayBGM() { PlayBGM(); }
  void toggleStopBGM() { StopBGM(); }
  void PlayBGM2();
  void StopBGM2();
  void PlayingSound(const std::string& _soundName);
  void PlayingSoundNew(const std::string& _soundName);
  int FindSound(const std::string& _soundName) const;
  int FindSoundNew(const std::string& _soundName) const;
  void PlayGameOver();
  void PlayGameWin();

 private:
  void playFrom(const std::vector<SoundGroup>& list, int index);
};

}  // namespace shell
