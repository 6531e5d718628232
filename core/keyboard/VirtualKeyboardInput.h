#pragma once
// Masked text entry through the on-screen keyboard (the clan chat).
//
// Protocol: the constructor compiles `mask` (a regular expression; an invalid
// one throws ArgumentException before anything opens), opens the keyboard
// (empty text, default type, autocorrection, one line) and starts the input
// routine on `asyncManager`. While the keyboard is visible the routine, once
// per frame, tests each character of the text (one code point at a time; a
// match anywhere in it accepts the character), cuts the text at the first
// refused one, calls `error` once (when given) if it cut, and writes the text
// back. When the player confirms a non-empty text, `callback` gets it once;
// an empty confirmation, a cancel or a lost focus ends the entry silently.
// The confirmed text passes the mask too, so a character typed in the
// confirming frame cannot slip through. The routine ends one frame later.
// Dispose (and the destructor) stops the routine if it still runs; it also
// stops with its runner. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/keyboard/TouchScreenKeyboard.h"
#include "platform/routines/RoutineHandle.h"

namespace platform::engine {
class Behaviour;
}

namespace core {

class VirtualKeyboardInput {
public:
    using Callback = std::function<void(const std::string& text)>;
    using ErrorAction = std::function<void()>;

    // Made by the chat views' installers; the container supplies the runner.
    class Factory {
    public:
        explicit Factory(platform::engine::Behaviour& asyncManager) : _asyncManager(asyncManager) {}
        std::unique_ptr<VirtualKeyboardInput> Create(Callback callback, ErrorAction error,
                                                     std::string_view mask) const {
            return std::make_unique<VirtualKeyboardInput>(std::move(callback), std::move(error), mask, _asyncManager);
        }

    private:
        platform::engine::Behaviour& _asyncManager;
    };

    VirtualKeyboardInput(Callback callback, ErrorAction error, std::string_view mask,
                         platform::engine::Behaviour& asyncManager);
    ~VirtualKeyboardInput();
    VirtualKeyboardInput(const VirtualKeyboardInput&) = delete;
    VirtualKeyboardInput& operator=(const VirtualKeyboardInput&) = delete;

    void Dispose();
    bool IsRunning() const;
    const std::shared_ptr<TouchScreenKeyboard>& Keyboard() const;

    struct State;

private:
    std::shared_ptr<State> _state;
    platform::routines::RoutineHandle _current;
};

}  // namespace core
