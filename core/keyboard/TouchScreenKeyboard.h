#pragma once
// The device's on-screen keyboard, as the game sees it. Open() shows one and
// returns it; the game reads and writes its text and watches its status. On
// this host the keyboard is plain state: the host driver (or a test) finds
// the one opened last through Current() and types into it with SetText,
// then ends the entry with SetStatus; the desktop window types into it
// through the text-entry router while it is visible (Return confirms). A
// device port replaces Open's keyboard by one that talks to the device.
// Main thread only.

#include "platform/ui/controls/TextEntry.h"

#include <memory>
#include <string>
#include <string_view>

namespace core {

enum class TouchScreenKeyboardType { Default = 0 };

class TouchScreenKeyboard final : public platform::ui::ITextEntry {
public:
    enum class Status { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };

    TouchScreenKeyboard(std::string text, TouchScreenKeyboardType type, bool autocorrection, bool multiline)
        : _text(std::move(text)), _type(type), _autocorrection(autocorrection), _multiline(multiline) {}

    // Shows a keyboard, Visible, with `text` in its field.
    static std::shared_ptr<TouchScreenKeyboard> Open(std::string text,
                                                     TouchScreenKeyboardType type = TouchScreenKeyboardType::Default,
                                                     bool autocorrection = true, bool multiline = false) {
        auto keyboard = std::make_shared<TouchScreenKeyboard>(std::move(text), type, autocorrection, multiline);
        CurrentSlot() = keyboard;
        platform::ui::TextEntryRouter::SetKeyboard(keyboard);
        return keyboard;
    }
    // The keyboard opened last, while someone still holds it.
    static std::shared_ptr<TouchScreenKeyboard> Current() { return CurrentSlot().lock(); }

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    Status status() const { return _status; }
    void SetStatus(Status status) { _status = status; }
    TouchScreenKeyboardType type() const { return _type; }
    bool autocorrection() const { return _autocorrection; }
    bool multiline() const { return _multiline; }

    // Typing from the desktop window while the keyboard is visible.
    bool AcceptsText() const override { return _status == Status::Visible; }
    void TypeText(std::string_view utf8) override { _text += utf8; }
    void Backspace() override {
        if (_text.empty()) return;
        std::size_t end = _text.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(_text[end]) & 0xC0) == 0x80) --end;
        _text.erase(end);
    }
    void Submit() override { _status = Status::Done; }

private:
    static std::weak_ptr<TouchScreenKeyboard>& CurrentSlot() {
        static std::weak_ptr<TouchScreenKeyboard> current;
        return current;
    }

    std::string _text;
    TouchScreenKeyboardType _type;
    bool _autocorrection;
    bool _multiline;
    Status _status = Status::Visible;
};

}  // namespace core
