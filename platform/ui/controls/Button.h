#pragma once
// A pressable interface element. Press() runs the onClick callbacks when the
// button is interactable: its own flag, active and enabled, and every canvas
// group above it interactable. A pointer click on it (the event system's
// input module, StandaloneInputModule.h) presses it; code and tests may call
// Press() directly. A copy (Instantiate) starts with no callbacks.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/ui/events/IPointerClickHandler.h"

namespace platform::ui {

class Button : public engine::Behaviour, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button& other);

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool IsInteractable() const;
    engine::CallbackList<>& onClick() { return _onClick; }
    // True when the callbacks ran.
    bool Press();
    void OnPointerClick(const PointerEventData& eventData) override;

    // "interactable".
    void ReadFields(const nlohmann::json& fields) override;

private:
    bool _interactable = true;
    engine::CallbackList<> _onClick{"Button.onClick"};
};

}  // namespace platform::ui
