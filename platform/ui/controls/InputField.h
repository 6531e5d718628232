#pragma once
// A one-field text entry: holds the typed text and shows it in the Text of
// its child "Text" (escaped: typed markup shows as typed), or, while the
// text is empty, the child "Placeholder". "text" sets it from data.
//
// Typing: Type(utf8) inserts at the end, one character (code point) at a
// time; each character passes the validators in the order they were added,
// each getting (text so far, insertion index in characters, character) and
// answering the character to insert or 0 to refuse it (a refused character
// is dropped, the rest still typed). Backspace removes the last character.
// SetText bypasses the validators (code and data set the whole text).
//
// Focus: one field of the program has it at a time (Focused()); a pointer
// click on the field or ActivateInputField gives it, DeactivateInputField,
// a disable or the destruction takes it away. onDeselect is raised when a
// field loses the focus to a deactivation, a disable or another field (not
// when it is destroyed). The desktop window types the
// keyboard's text into the focused field; headless, a driver or a test
// calls Type.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/ui/events/IPointerClickHandler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::ui {

class InputField : public engine::Behaviour, public IPointerClickHandler {
public:
    using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    InputField() = default;
    // A copy (Instantiate) starts with no validators and no focus.
    InputField(const InputField& other) : Behaviour(other), _text(other._text), _interactable(other._interactable) {}

    const std::string& text() const { return _text; }
    void SetText(std::string text);

    // Returns an id for RemoveValidator.
    int AddValidator(Validator validator);
    void RemoveValidator(int id);
    std::size_t ValidatorCount() const { return _validators.size(); }

    void Type(std::string_view utf8);
    void Backspace();

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool isFocused() const { return Focused() == this; }
    void ActivateInputField();
    void DeactivateInputField();
    // The field that has the focus, or nullptr.
    static InputField* Focused() { return FocusSlot().Get(); }
    engine::CallbackList<>& onDeselect() { return *_onDeselect; }

    void OnPointerClick(const PointerEventData& eventData) override;
    void ReadFields(const nlohmann::json& fields) override;

protected:
    void Awake() override { Show(); }
    // Going away is no deselect: its listeners may be going too.
    void OnDisable() override {
        if (IsBeingDestroyed()) {
            if (isFocused()) FocusSlot() = nullptr;
            return;
        }
        DeactivateInputField();
    }
    void OnDestroy() override {
        if (isFocused()) FocusSlot() = nullptr;
    }

private:
    void Show();
    static engine::ObjectRef<InputField>& FocusSlot() {
        static engine::ObjectRef<InputField> focused;
        return focused;
    }

    std::string _text;
    bool _interactable = true;
    int _nextValidatorId = 1;
    std::vector<std::pair<int, Validator>> _validators;
    std::unique_ptr<engine::CallbackList<>> _onDeselect = std::make_unique<engine::CallbackList<>>();
};

}  // namespace platform::ui
