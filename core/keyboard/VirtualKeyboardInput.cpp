/*
 * Compiles a character mask, opens a keyboard and runs a routine that polls it frame by frame,
 * trimming refused input until the entry ends. The constructor fills one State and gives Run a
 * second owner of it, so mask, callbacks and keyboard stay valid for as long as the routine
 * exists. Filter does the trimming through Accepts, both during typing and once more on
 * confirmation.
 */
#include "core/keyboard/VirtualKeyboardInput.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdint>

#include "core/runtime/Exceptions.h"
#include "platform/routines/Routines.h"

namespace core {

struct VirtualKeyboardInput::State {
    Callback callback;
    ErrorAction error;
    std::unique_ptr<icu::RegexPattern> mask;
    std::shared_ptr<TouchScreenKeyboard> keyboard;

    // With mask "[a-z]", "q" is accepted and "Q" refused. An ICU failure at either step counts as
    // a refusal.
    bool Accepts(std::string_view character) const {
        UErrorCode status = U_ZERO_ERROR;
        const icu::UnicodeString text =
            icu::UnicodeString::fromUTF8(icu::StringPiece(character.data(), static_cast<int32_t>(character.size())));
        // The matcher keeps a reference to its input, so text has to be a named local that
        // outlives it.
        std::unique_ptr<icu::RegexMatcher> matcher(mask->matcher(text, status));
        return U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status);
    }

    // Cuts the keyboard's text at its first refused character.
    void Filter() {
        const std::string text = keyboard->text();
        if (text.empty()) return;
        const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
        const auto length = static_cast<std::int32_t>(text.size());
        std::size_t keep = text.size();
        for (std::int32_t offset = 0; offset < length;) {
            const std::int32_t start = offset;
            UChar32 c = 0;
            // U8_NEXT moves offset past one whole code point, so a multi-byte character is not
            // split. With mask "[a-z]" and text "aé1", the é at bytes 1 and 2 is refused, keep
            // becomes 1 and "a" remains.
            U8_NEXT(data, offset, length, c);
            const auto from = static_cast<std::size_t>(start);
            if (!Accepts(std::string_view(text).substr(from, static_cast<std::size_t>(offset) - from))) {
                keep = from;
                break;
            }
        }
        keyboard->SetText(text.substr(0, keep));
        if (keep < text.size() && error) error();
    }
};

namespace {

using platform::routines::NextFrame;
using platform::routines::Routine;
using Status = TouchScreenKeyboard::Status;

Routine Run(std::shared_ptr<VirtualKeyboardInput::State> state) {
    TouchScreenKeyboard& keyboard = *state->keyboard;
    while (keyboard.status() == Status::Visible) {
        state->Filter();
        co_await NextFrame();
    }
    if (keyboard.status() == Status::Done) {
        state->Filter();
        if (!keyboard.text().empty()) {
            // A copy, so the callback's argument stays the same even if the callback changes the
            // keyboard's text.
            const std::string text = keyboard.text();
            state->callback(text);
        }
    }
    co_await NextFrame();
}

std::unique_ptr<icu::RegexPattern> Compile(std::string_view mask) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    std::unique_ptr<icu::RegexPattern> pattern(icu::RegexPattern::compile(
        icu::UnicodeString::fromUTF8(icu::StringPiece(mask.data(), static_cast<int32_t>(mask.size()))), 0, where,
        status));
    if (U_FAILURE(status)) {
        throw ArgumentException("The keyboard mask '" + std::string(mask) + "' is no regular expression (" +
                                u_errorName(status) + " at offset " + std::to_string(where.offset) + ")");
    }
    return pattern;
}

}  // namespace

// The routine starts last because Run dereferences the keyboard in State as its first step.
VirtualKeyboardInput::VirtualKeyboardInput(Callback callback, ErrorAction error, std::string_view mask,
                                           platform::engine::Behaviour& asyncManager)
    : _state(std::make_shared<State>()) {
    if (!callback) throw ArgumentNullException("callback");
    _state->callback = std::move(callback);
    _state->error = std::move(error);
    _state->mask = Compile(mask);
    _state->keyboard = TouchScreenKeyboard::Open("", TouchScreenKeyboardType::Default, true, false);
    _current = platform::routines::StartRoutine(asyncManager, Run(_state));
}

VirtualKeyboardInput::~VirtualKeyboardInput() { Dispose(); }

// Clearing the handle makes a repeated call return early. The keyboard stays in State with its
// status unchanged, so Keyboard() still works afterwards.
void VirtualKeyboardInput::Dispose() {
    if (_current.IsEmpty()) return;
    platform::routines::StopRoutine(_current);
    _current = {};
}

bool VirtualKeyboardInput::IsRunning() const { return platform::routines::IsRunning(_current); }

const std::shared_ptr<TouchScreenKeyboard>& VirtualKeyboardInput::Keyboard() const { return _state->keyboard; }

}  // namespace core
