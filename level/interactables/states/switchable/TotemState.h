#pragma once
// A state that raises a level-wide worker multiplier each time it becomes
// current: it fires TotemEffectStartedSignal with its TotemType and the
// balance FloatParam0, which the level's totem manager adds to its total.
// An unknown type read from the scene is logged on each entry and fires nothing.

#include "level/interactables/states/base/BaseState.h"
#include "level/workers/buildings/ETotemType.h"

namespace level {

class TotemState : public BaseState {
public:
    // Designer.
    ETotemType TotemType = ETotemType::Speed;

    // "TotemType" (0 Speed, 1 Interact).
    void ReadFields(const nlohmann::json& fields) override;
    void Enter() override;
    virtual void ApplyTotem(ETotemType totemType);

private:
    // Downloaded data may name a type the totem manager keeps no total for.
    bool _hasKnownType = true;
    int _unknownType = 0;
};

}  // namespace level
