#pragma once
// The app's life-cycle signals. The game manager declares and fires them; the
// log and the services that must save on the way out listen.

namespace core {

// The app went to the background (Flag true) or came back (false).
struct ApplicationPauseSignal {
    bool Flag = false;
};

// The app's focus changed; Flag is true when focus was gained.
struct ApplicationFocusSignal {
    bool Flag = false;
};

}  // namespace core
