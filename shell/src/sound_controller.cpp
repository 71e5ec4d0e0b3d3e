/*
 * Plays music through two sources and one-shot sounds looked up by name in two separate lists.
 * awake claims the shared instance and fills in the sources that were not set beforehand.
 * soundIsOn gates the one-shot sounds but not the music.
 */
#include "shell/sound_controller.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "shell/singleton.h"

namespace shell {

namespace {

int findIn(const std::vector<soundController::SoundGroup>& list, const std::string& name) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].soundName == name) return static_cast<int>(i);
  }
  // The list's size stands for "not found"; playFrom() recognises it and plays nothing.
  return static_cast<int>(list.size());
}

}  // namespace

void soundController::awake() {
  // An object that fails to claim the instance leaves its sources untouched.
  if (!claimPersistentInstance(instance, *this)) return;
  if (!bgmSound) bgmSound = &engine().audio().music();
  if (!bgmSound2) bgmSound2 = &engine().audio().music2();
}

void soundController::onDestroy() { releasePersistentInstance(instance, *this); }

void soundController::PlayBGM() {
  if (bgmSound) bgmSound->play();
}

void soundController::StopBGM() {
  if (bgmSound) bgmSound->pause();
}

void soundController::PlayBGM2() {
  if (bgmSound2) bgmSound2->play();
}

void soundController::StopBGM2() {
  if (bgmSound2) bgmSound2->pause();
}

int soundController::FindSound(const std::string& _soundName) const { return findIn(sound_List, _soundName); }

int soundController::FindSoundNew(const std::string& _soundName) const {
  return findIn(sound_Listnew, _soundName);
}

void soundController::playFrom(const std::vector<SoundGroup>& list, int index) {
  // Indexes come from findIn(), so they are never negative and only the upper bound needs a test.
  if (!soundIsOn || index >= static_cast<int>(list.size())) return;
  engine().audio().playOneShot(list[static_cast<std::size_t>(index)].audioClip);
}

void soundController::PlayingSound(const std::string& _soundName) {
  // Saves the search when sound is off; playFrom() tests the switch again.
  if (!soundIsOn) return;
  playFrom(sound_List, FindSound(_soundName));
}

void soundController::PlayingSoundNew(const std::string& _soundName) {
  if (!soundIsOn) return;
  playFrom(sound_Listnew, FindSoundNew(_soundName));
}

void soundController::PlayGameOver() {
  // Pauses only the first music source; the second plays on.
  StopBGM();
  PlayingSound("over");
}

void soundController::PlayGameWin() {
  StopBGM();
  PlayingSound("win");
}

}  // namespace shell
