#pragma once
// Pre-level booster signals, declared once by the booster installer on the
// project-wide bus.

#include "core/enums/BoosterType.h"
#include "save/NeighbourSignals.h"

#include <memory>
#include <vector>

namespace meta {

struct BoosterSpentSignal {
    core::BoosterType BoosterType{};
};

struct BoosterAcquireSignal {
    core::BoosterType BoosterType{};
};

// A booster takes effect at this level start.
struct BoosterAppliedSignal {
    core::BoosterType BoosterType{};
};

// A promo booster of the level reaches it without taking stock.
struct BoosterPromoAppliedSignal {
    core::BoosterType BoosterType{};
};

// The save system's own record, which it hears.
using BoosterCountChangedSignal = save::BoosterCountChangedSignal;

struct BoosterInfTimeChangedSignal {};

// The booster phase opens with the list it fills (shared: boosters applied
// on the same frame land in it).
struct BoostersStartAppliedSignal {
    std::shared_ptr<std::vector<core::BoosterType>> ListBoosterType;
};

struct BoostersStopAppliedSignal {};

}  // namespace meta
