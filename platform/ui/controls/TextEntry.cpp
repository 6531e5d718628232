/*
 * Routes typed text, backspace and confirm to one taker, trying the registered on-screen keyboard
 * before the focused input field. Each call picks the taker anew, and the bool result tells the
 * caller whether there was one.
 */
#include "platform/ui/controls/TextEntry.h"

#include "platform/ui/controls/InputField.h"

namespace platform::ui {

std::shared_ptr<ITextEntry> TextEntryRouter::Keyboard() {
    // The locked pointer keeps the keyboard alive for the whole call, even if its handler drops
    // the last other owner.
    auto keyboard = KeyboardSlot().lock();
    return keyboard && keyboard->AcceptsText() ? keyboard : nullptr;
}

bool TextEntryRouter::HasTarget() { return Keyboard() != nullptr || InputField::Focused() != nullptr; }

bool TextEntryRouter::Type(std::string_view utf8) {
    if (auto keyboard = Keyboard()) {
        keyboard->TypeText(utf8);
        return true;
    }
    if (InputField* field = InputField::Focused(); field != nullptr && field->interactable()) {
        field->Type(utf8);
        return true;
    }
    return false;
}

bool TextEntryRouter::Backspace() {
    if (auto keyboard = Keyboard()) {
        keyboard->Backspace();
        return true;
    }
    if (InputField* field = InputField::Focused(); field != nullptr && field->interactable()) {
        field->Backspace();
        return true;
    }
    return false;
}

bool TextEntryRouter::Submit() {
    if (auto keyboard = Keyboard()) {
        keyboard->Submit();
        return true;
    }
    // Confirming ends the field's focus, which raises onDeselect; unlike typing, this does not
    // require the field to be interactable.
    if (InputField* field = InputField::Focused()) {
        field->DeactivateInputField();
        return true;
    }
    return false;
}

}  // namespace platform::ui
