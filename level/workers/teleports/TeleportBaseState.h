#pragma once
// An entrance of a grouped tunnel (TeleporterController): an interactable
// state like any other, which also plays the tunnel's entrance and exit
// effects when its teleporter says so, whatever state is current.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class TeleporterPart;

class TeleportBaseState : public BaseState {
public:
    using InjectBase = BaseState;

    TeleportBaseState() = default;
    // A copy takes the designer values only; its teleporter gives it its part.
    TeleportBaseState(const TeleportBaseState& other) : BaseState(other) {}

    TeleporterPart* GetTeleporterPart() const { return _teleporterPart; }
    void SetTeleporterPart(TeleporterPart* part) { _teleporterPart = part; }

    // FXSettings.OnStarted at the position with its offset, then the
    // "Interaction" clip.
    void OnEnter();
    // FXSettings.OnFinished at the position, then the "Finish" clip.
    void OnExit();

private:
    TeleporterPart* _teleporterPart = nullptr;  // owned by the teleporter
};

}  // namespace level
