#pragma once
// The developer 'hide UI' command's state changed: the interface parts it
// hides (the level HUD canvas, the task markers, the frame-rate counter)
// hide when Hide is true and show again when it is false.

namespace devtools {

struct DevHideUISignal {
    bool Hide = false;
};

}  // namespace devtools
