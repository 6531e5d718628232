#pragma once
// A pressable interface element. Press() runs the onClick callbacks when the
// button is interactable: its own flag, active and enabled, and every canvas
// group above it interactable. The event system does not press buttons by
// itself; window code and tests call Press(). A copy (Instantiate) starts
// with no callbacks.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"

namespace platform::ui {

class Button : public engine::Behaviour {
public:
    Button() = default;
    Button(const Button& other);

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool IsInteractable() const;
    engine::CallbackList<>& onClick() { return _onClick; }
    // True when the callbacks ran.
    bool Press();

    // "interactable".
    void ReadFields(const nlohmann::json& fields) override;

private:
    bool _interactable = true;
    engine::CallbackList<> _onClick{"Button.onClick"};
};

}  // namespace platform::ui
