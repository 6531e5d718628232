#pragma once
// Where the typing of a physical keyboard goes (the desktop window's text
// input): to the on-screen keyboard the game opened, while it takes text,
// else to the input field that has the focus. A device port has no use for
// it: there the device's own keyboard types.
//
// An on-screen keyboard registers itself (SetKeyboard) when it opens; the
// router holds it weakly, so a keyboard nobody holds any more takes nothing.
// Main thread only.

#include <memory>
#include <string_view>

namespace platform::ui {

class ITextEntry {
public:
    virtual ~ITextEntry() = default;
    virtual bool AcceptsText() const = 0;
    virtual void TypeText(std::string_view utf8) = 0;
    virtual void Backspace() = 0;
    // The entry's confirm key (Return).
    virtual void Submit() = 0;
};

class TextEntryRouter {
public:
    static void SetKeyboard(const std::shared_ptr<ITextEntry>& keyboard) { KeyboardSlot() = keyboard; }
    // True when someone took the text.
    static bool Type(std::string_view utf8);
    static bool Backspace();
    static bool Submit();
    // Whether typed text has a taker now (letters then are text, not keys).
    static bool HasTarget();

private:
    static std::weak_ptr<ITextEntry>& KeyboardSlot() {
        static std::weak_ptr<ITextEntry> keyboard;
        return keyboard;
    }
    static std::shared_ptr<ITextEntry> Keyboard();
};

}  // namespace platform::ui
