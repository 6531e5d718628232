#pragma once
// The post-production state of a production building. Enter plays its Finish
// clip; once the skeletal animation on its track 0 has completed (at once
// without an animator or animation) the next Tick fires
// ProductionBuilding_PostProductionFinishedSignal with its own object, once
// per entry.

#include "level/interactables/states/base/BaseState.h"

namespace fx {
class AudioManager;
}

namespace level {

class PostProductionState : public BaseState {
public:
    using InjectBase = BaseState;
    void Construct(fx::AudioManager* audioManager) { _audioManager = audioManager; }

    void Enter() override;
    void Tick() override;

protected:
    fx::AudioManager* _audioManager = nullptr;
    bool _isWaiting = false;
};

}  // namespace level
