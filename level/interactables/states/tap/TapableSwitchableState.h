#pragma once
// One wheel of a code lock. View 0 is the rest view, views 1 onward the
// symbols; each tap fades the shown view out and the next symbol in (0.2 s
// each), wrapping to 1, and reports TapableSwitchableChangedSignal. Taps
// during that animation are ignored. The lock calls Complete when the wheel
// shows the right symbol (back to the rest view, then the controller's next
// state) and Broken to send the interactable back to its first state.

#include "level/interactables/states/tap/TapableState.h"

#include <vector>

namespace level {

class TapableSwitchableState : public TapableState {
public:
    // The views, designer data.
    std::vector<platform::engine::SceneObject*> _states;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;
    void OnInteractionFinished(int multiplier) override;
    void NextTapState();
    void Complete();
    void Broken();
    int GetState() const { return _currentState; }

private:
    // A wheel needs a rest view and a symbol; downloaded data may lack them.
    bool HasViews();

    int _currentState = 0;
    bool _interactLocked = false;
};

}  // namespace level
