#pragma once
// A state that raises a level-wide worker multiplier each time it becomes
// current: it fires TotemEffectStartedSignal with its TotemType and the
// balance FloatParam0, which the level's totem manager adds to its total.
// A type the manager keeps no total for is refused when the scene is read.

#include "level/interactables/states/base/BaseState.h"
#include "level/workers/buildings/ETotemType.h"

namespace level {

class TotemState : public BaseState {
public:
    // Designer.
    ETotemType TotemType = ETotemType::Speed;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;
    virtual void ApplyTotem(ETotemType totemType);
};

}  // namespace level
