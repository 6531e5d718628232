#pragma once
// What the pages outside the clan screens read of the clans (ClansManager).

#include <cstdint>

namespace online {

class IClansManager {
public:
    virtual ~IClansManager() = default;
    // The level from which clans are open to the player.
    virtual std::int32_t GetUnlockLevel() const = 0;
};

}  // namespace online
