#pragma once
// Turns the chosen target into the player's action on it.

namespace level {
class IInteractableTarget;
}

namespace platform::di {
class DiContainer;
}

namespace devtools {

class IBotActionPerformer {
public:
    virtual ~IBotActionPerformer() = default;
    virtual void PerformAction(platform::di::DiContainer& level, level::IInteractableTarget& target) = 0;
};

}  // namespace devtools
