#pragma once
// An object that counts the presses of its buttons: every press keeps its
// button down (Complete), and when as many presses as buttons have come the
// object finishes one interaction and steps on. The count is never reset.
// Without buttons it finishes as soon as it starts. On reaching its last
// state it is drawn one layer lower while LowersOnLastState says so.
//
// TButton is the button kind it listens to (MapTrigger for a bridge,
// ButtonController for steering objects). Click is virtual: the listener
// subscribes it through its own slot, so a subclass's Click is the one called.

#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/LayerSteps.h"
#include "level/interactables/kinds/buttons/IButton.h"

#include <vector>

namespace level {

template <class TButton>
class ButtonListenerController : public StateController {
public:
    // Designer.
    std::vector<TButton*> Buttons;

    // Defined for the two listener kinds (MapTrigger, ButtonController) in the .cpp.
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Initialize() override {
        StateController::Initialize();
        if (Buttons.empty()) {
            OnInteractionFinished(1);
            return;
        }
        for (TButton* button : Buttons) {
            if (button != nullptr) button->Subscrube(ButtonAction{this, 0, [this](IButton& b) { Click(b); }});
        }
    }

    virtual void Click(IButton& button) {
        button.Complete();
        ++_countPressedButton;
        if (_countPressedButton == static_cast<int>(Buttons.size())) OnInteractionFinished(1);
    }

    void OnInteractionFinished(int multiplier) override {
        StateController::OnInteractionFinished(multiplier);
        NextState();
    }

    void NextState() override {
        StateController::NextState();
        if (IsLastState() && LowersOnLastState()) LowerLayer(*this, 1);
    }

    bool IsAvailableBonus() override { return false; }
    int GetCountPressedButton() const { return _countPressedButton; }

protected:
    virtual bool LowersOnLastState() { return true; }

    int _countPressedButton = 0;
};

}  // namespace level
