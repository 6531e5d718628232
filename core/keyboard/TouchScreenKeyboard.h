#pragma once
// The device's on-screen keyboard, as the game sees it. Open() shows one and
// returns it; the game reads and writes its text and watches its status. On
// this headless host the keyboard is plain state: the host driver (or a test)
// finds the one opened last through Current() and types into it with
// SetText, then ends the entry with SetStatus. A device port replaces Open's
// keyboard by one that talks to the device. Main thread only.

#include <memory>
#include <string>

namespace core {

enum class TouchScreenKeyboardType { Default = 0 };

class TouchScreenKeyboard {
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
