#pragma once
// A trader that counts hammered objects needing its goods as sales.

#include "level/interactables/handlers/bonus/TraderHammerHandler.h"
#include "level/interactables/installers/InteractableInstaller.h"

namespace level {

class FishingTraderInstaller : public InteractableInstaller {
public:
    void InstallBindings() override {
        InteractableInstaller::InstallBindings();
        BindHandler<TraderHammerHandler>();
    }
};

}  // namespace level
