#pragma once
// The economy stand-in until the economy groups are built: one economy
// table for every player, set by its owner.

#include "meta/economy/IEconomicSystem.h"

namespace meta {

class LocalEconomicSystem final : public IEconomicSystem {
public:
    const Economy& CurrentEconomy() const override { return economy; }
    Economy economy{};
};

}  // namespace meta
