#pragma once
// The level scene's fireworks strike as the level and its bonus table read
// it (FireworksStrikeHandler implements it).

namespace meta {

class IFireworksStrikeHandler {
public:
    virtual ~IFireworksStrikeHandler() = default;
    // True until the last rocket of the strike has landed (or its target went).
    virtual bool IsAimFirework() const = 0;
    // Ready, and some interactable could be hit now.
    virtual bool TargetExists() const = 0;
};

}  // namespace meta
