#pragma once
// A state that needs several taps: each finished interaction counts one tap
// until the balance's FloatParam0 taps (at least 1) are reached, which
// completes it. _processInteract is above 0 while the player is tapping.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class ManyTapState : public BaseState {
public:
    enum class ETapState : int { Fail = 0, Process = 1, Complete = 2 };

    // Designer; the ice controller overwrites it at set-up.
    bool IsCooldown = false;

    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;
    // A tap sequence runs until the taps are complete (or the state is reset).
    bool IsInteractaion() override { return _isInteractaion || _processInteract > 0 || _tapState == ETapState::Process; }
    bool IsCompleted() const { return _tapState == ETapState::Complete; }
    int TapCount() const { return _tapCount; }
    int RequiredTaps();
    // Tap count 0, state Fail, object back at its start.
    virtual void ResetState();
    void ReadFields(const nlohmann::json& fields) override;

protected:
    int _processInteract = 0;
    int _tapCount = 0;
    ETapState _tapState = ETapState::Fail;
    platform::engine::Vector3 _initialLocalPosition;
    bool _initialPositionTaken = false;
};

}  // namespace level
