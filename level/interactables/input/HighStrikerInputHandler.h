#pragma once
// The tap handler of the high-striker game object: taps count in PreGameplay
// and Gameplay whenever the game is not paused (the target's input flag is
// not asked); a tap while the worker waits at the object goes to that
// worker; a re-tap cancels after 0.4 s of real time.

#include "level/interactables/input/InputHandler.h"

namespace level {

class HighStrikerInputHandler : public InputHandler {
public:
    static constexpr float kCancelRetapTime = 0.4f;

protected:
    void OnInputDown(const app::InputDownSignal& signal) override;
    bool CheckHighStrikerAbilityInput();
};

}  // namespace level
