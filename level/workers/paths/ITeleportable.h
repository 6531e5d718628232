#pragma once

namespace level {

class IAIFacade;
class ITeleport;

// A spot a teleport can claim. Teleports call SetTeleport when they start;
// a walker reaching the spot calls TryTeleporting.
class ITeleportable {
public:
    virtual ~ITeleportable() = default;
    // Hands the walker to the claiming teleport; false when none claims it.
    virtual bool TryTeleporting(IAIFacade& aiFacade) = 0;
    virtual void SetTeleport(ITeleport* teleport) = 0;
    // Claimed by a teleport that is usable now.
    virtual bool IsTeleport() const = 0;
};

}  // namespace level
