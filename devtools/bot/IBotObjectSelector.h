#pragma once
// Picks the one map object the bot taps next, or none.

#include <vector>

namespace level {
class IInteractableTarget;
}

namespace platform::di {
class DiContainer;
}

namespace devtools {

class IBotObjectSelector {
public:
    virtual ~IBotObjectSelector() = default;
    virtual level::IInteractableTarget* Select(platform::di::DiContainer& level,
                                               const std::vector<level::IInteractableTarget*>& candidates) = 0;
};

}  // namespace devtools
