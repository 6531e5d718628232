#pragma once
// A puzzle button. Listeners subscribe an action to its presses; on a press
// the listener decides whether the button stays down (Complete) or springs
// back (Return).

#include <functional>

namespace level {

class IButton;

// A listener's reaction to a press. Two actions are the same when they have
// the same owner and slot, so subscribing twice keeps one.
struct ButtonAction {
    const void* Owner = nullptr;
    int Slot = 0;
    std::function<void(IButton&)> Invoke;

    bool SameAs(const ButtonAction& other) const { return Owner == other.Owner && Slot == other.Slot; }
};

class IButton {
public:
    virtual ~IButton() = default;
    virtual void Return() = 0;
    virtual void Complete() = 0;
    virtual void Subscrube(ButtonAction action) = 0;
};

}  // namespace level
