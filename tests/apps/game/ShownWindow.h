#pragma once
// The game's window of type W while it is on screen (showing), else nullptr.

#include "platform/engine/objects/Object.h"

namespace game_test {

template <class W>
W* Showing() {
    W* window = platform::engine::Object::FindObjectOfType<W>();
    return window != nullptr && window->IsShowing() ? window : nullptr;
}

}  // namespace game_test
