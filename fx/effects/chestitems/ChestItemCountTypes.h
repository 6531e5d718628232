#pragma once
// How a chest item writes its amount. Nested in FXChestItemManager (which
// derives from this holder) so the pooled item can name it without the
// manager's header.

#include <cstdint>

namespace fx {

struct ChestItemCountTypes {
    enum class eChestItemCountType : std::int32_t {
        Normal = 0,
        Energy = 1,
        MaxEnergy = 2,
        InfinityEnergy = 3,
    };
};

}  // namespace fx
