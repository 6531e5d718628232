#pragma once
// In-level bonus life-cycle signals.

#include "core/enums/BonusType.h"

namespace meta {

struct StartBonusSignal {
    core::BonusType BonusType{};
};

struct StopBonusSignal {
    core::BonusType BonusType{};
};

struct CancelBonusSignal {
    core::BonusType BonusType{};
};

}  // namespace meta

namespace meta {

// The bonus panel reads the bonus's state again.
struct UpdateBonusSignal {
    core::BonusType BonusType{};
};

}  // namespace meta
