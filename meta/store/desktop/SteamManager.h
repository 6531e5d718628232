#pragma once
// The desktop store client's host component. The client is absent from this
// build: the component reports itself never initialised and its overlay
// off, and InitializeCompleted is never raised.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"

namespace meta {

class SteamManager : public platform::engine::Behaviour {
public:
    // Raised once the client has started (never, here).
    platform::engine::CallbackList<> InitializeCompleted;

    static bool Initialized() { return false; }
    static bool IsOverlayEnabled() { return false; }
};

}  // namespace meta
