#pragma once
// A state finished by several taps: the first interaction starts it, each
// Tap counts, and the balance's FloatParam0 taps (at least 1) complete it.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class ManyInteractState : public BaseState {
public:
    void OnInteractionStarted() override;
    // Being tapped now.
    bool Tapping() const { return _tapping; }
    bool IsStarted() const { return _isStarted; }
    virtual void Tap();
    // Failed or completed.
    bool IsEndInteraction() const { return _isFailed || _isCompleted; }
    bool IsCompleted() const { return _isCompleted; }
    int TapCount() const { return _tapCount; }
    // Back to its start with no interactions counted.
    virtual void ResetState();

protected:
    bool _tapping = false;
    bool _isStarted = false;
    bool _isFailed = false;
    bool _isCompleted = false;
    int _tapCount = 0;
};

}  // namespace level
