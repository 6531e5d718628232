#pragma once
// The life storage as the windows that show it see it (EnergyStorageManager).

#include "meta/economy/lives/EnergyStorage.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace meta {

class IEnergyStorageManager {
public:
    virtual ~IEnergyStorageManager() = default;
    virtual std::vector<EnergyStorage> GetStoredEnergy() const = 0;
    bool HasEnergy() const { return !GetStoredEnergy().empty(); }
    virtual std::size_t Capacity() const = 0;
    // The pack's lives are restored and the pack leaves the storage.
    virtual void ConsumeEnergy(std::string_view id) = 0;
};

}  // namespace meta
