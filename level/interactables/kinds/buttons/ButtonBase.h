#pragma once
// What the three button kinds share: the listeners' press actions, the
// completed flag, Complete, Return and Checked. TBase is the controller kind
// the button is built on.

#include "level/interactables/kinds/buttons/IButton.h"

#include <algorithm>
#include <vector>

namespace level {

// Adds an action unless the same owner and slot are already there.
inline void AddButtonAction(std::vector<ButtonAction>& actions, ButtonAction action) {
    const bool present = std::any_of(actions.begin(), actions.end(),
                                     [&](const ButtonAction& existing) { return existing.SameAs(action); });
    if (!present) actions.push_back(std::move(action));
}

// Calls every action with the button; a listener that subscribes or leaves
// during the calls changes the next press, not this one.
inline void InvokeButtonActions(const std::vector<ButtonAction>& actions, IButton& button) {
    const std::vector<ButtonAction> snapshot = actions;
    for (const ButtonAction& action : snapshot) {
        if (action.Invoke) action.Invoke(button);
    }
}

template <class TBase>
class ButtonBase : public TBase, public IButton {
public:
    std::vector<ButtonAction> Press;

    void Subscrube(ButtonAction action) override { AddButtonAction(Press, std::move(action)); }
    // The button stays where it is.
    void Complete() override { _isCompleted = true; }
    void Return() override {
        this->SetState(0);
        _isCompleted = false;
    }
    void Checked() {
        if (!_isCompleted) Return();
    }
    bool IsCompleted() const { return _isCompleted; }

protected:
    void InvokePress() { InvokeButtonActions(Press, *this); }

    bool _isCompleted = false;
};

}  // namespace level
