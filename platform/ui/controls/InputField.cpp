/*
 * Edits a UTF-8 string by whole characters and keeps the child objects that display it in step.
 * Type decodes its input, passes each character through the validators and appends what they
 * answer; Backspace removes one character from the end. Text changes made through SetText, Type
 * and Backspace finish in Show. Focus lives in one static slot shared by all fields, and it is
 * updated before the deselect callbacks run.
 */
#include "platform/ui/controls/InputField.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"

#include <algorithm>

namespace platform::ui {

namespace {

// The next code point of `text` from `at` (moved past it); a byte that starts
// no well-formed sequence counts as one character of its own value.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one,
    // such as a lone continuation byte.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. For C3 A9 the lead gives 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next >> 6) != 0x2) {
            // Moves past the lead byte alone, so the byte that broke the sequence is decoded
            // afresh as a possible start.
            ++at;
            return 0xFFFD;
        }
        point = (point << 6) | (next & 0x3F);
    }
    at += length;
    return point;
}

void AppendCodePoint(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

int CharacterCount(std::string_view text) {
    int count = 0;
    // Counts the bytes that are not continuation bytes (10xxxxxx), which is one per character in
    // well-formed UTF-8.
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace

void InputField::SetText(std::string text) {
    _text = std::move(text);
    Show();
}

int InputField::AddValidator(Validator validator) {
    // Ids count up and are not reused after a removal, so an old id cannot remove a newer
    // validator.
    const int id = _nextValidatorId++;
    _validators.emplace_back(id, std::move(validator));
    return id;
}

void InputField::RemoveValidator(int id) {
    std::erase_if(_validators, [id](const auto& entry) { return entry.first == id; });
}

void InputField::Type(std::string_view utf8) {
    bool changed = false;
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t point = NextCodePoint(utf8, at);
        // A validator may remove validators: walk a copy.
        const auto validators = _validators;
        for (const auto& [id, validator] : validators) {
            // A refusal ends the chain, so later validators do not see the character. A NUL in the
            // input is dropped here before the first validator runs.
            if (point == 0) break;
            // Each validator gets the previous one's answer, not the typed character, and the text
            // including characters accepted earlier in this same call.
            point = validator(_text, CharacterCount(_text), point);
        }
        if (point == 0) continue;
        AppendCodePoint(_text, point);
        changed = true;
    }
    if (changed) Show();
}

void InputField::Backspace() {
    if (_text.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a two-byte character such as C3 A9
    // goes as a whole.
    std::size_t end = _text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(_text[end]) & 0xC0) == 0x80) --end;
    _text.erase(end);
    Show();
}

void InputField::ActivateInputField() {
    if (!_interactable || !isActiveAndEnabled()) return;
    InputField* previous = Focused();
    if (previous == this) return;
    // The slot moves before the previous field's callbacks run, so a listener that asks Focused()
    // already gets this field.
    FocusSlot() = engine::ObjectRef<InputField>(this);
    if (previous != nullptr) previous->_onDeselect->Invoke();
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Cleared first, so a listener that calls DeactivateInputField again returns at the check
    // above instead of raising the event twice.
    FocusSlot() = nullptr;
    _onDeselect->Invoke();
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::ReadFields(const nlohmann::json& fields) {
    engine::ReadField(fields, "text", _text);
    engine::ReadField(fields, "interactable", _interactable);
}

void InputField::Show() {
    // Either child may be absent; its part is then skipped.
    if (engine::SceneObject* shown = gameObject().Find("Text")) {
        if (auto* label = shown->GetComponent<Text>()) label->SetText(RichText::Escape(_text));
        shown->SetActive(!_text.empty());
    }
    if (engine::SceneObject* placeholder = gameObject().Find("Placeholder")) placeholder->SetActive(_text.empty());
}

}  // namespace platform::ui
