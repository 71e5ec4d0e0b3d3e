// The persistent-singleton rule of the game's controllers: the first copy
// claims the static field and survives scene loads; a later copy destroys its
// own object.
#pragma once

#include "engine/game_object.h"

namespace shell {

// Returns false when another copy already holds `field` (and destroys `self`'s object).
template <class T>
bool claimPersistentInstance(T*& field, T& self) {
  if (field && field != &self) {
    self.gameObject().destroy();
    return false;
  }
  field = &self;
  self.gameObject().dontDestroyOnLoad();
  return true;
}

// Clears `field` when `self` holds it; for the end of the run (the engine going away).
template <class T>
void releasePersistentInstance(T*& field, T& self) {
  if (field == &self) field = nullptr;
}

}  // namespace shell
