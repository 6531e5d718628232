#pragma once
// Rune stones keep their skeletal animations running while the game is paused.

#include "level/interactables/installers/InteractableInstaller.h"

namespace level {

class RuneStonesInstaller : public InteractableInstaller {
public:
    void InstallBindings() override {
        PauseAnimationsWhenGamePaused = false;
        InteractableInstaller::InstallBindings();
    }
};

}  // namespace level
