#pragma once
// The base of the tap family: a tap alone finishes it, with no task and no
// worker (the input handler calls the controller's finish at once while
// Interactable is set). Entering runs none of the base entry (no bonus
// re-check, no attach or detach, no enter or idle sound; the controller
// only activates the object), and a finish plays the Finish clip and drops
// nothing of the balance.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class TapableState : public BaseState {
public:
    void Enter() override {}
    void Jump() override { PlayOnce(AudioSettings.Interaction); }
    void OnInteractionFinished(int multiplier) override {
        (void)multiplier;
        PlayOnce(AudioSettings.Finish);
    }
    // For level content: whether the controller's next state change counts
    // the object as attached.
    void Attach() { PathSettings.Attached = true; }
    void Detach() { PathSettings.Attached = false; }
};

}  // namespace level
