#pragma once
// In-level bonus life-cycle signals.

#include "core/enums/BonusType.h"
#include "meta/economy/BonusSettings.h"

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

// The bonus panel reads the bonus's state again.
struct UpdateBonusSignal {
    core::BonusType BonusType{};
};

// The field below shares the enumeration's name.
using BonusStateValue = BonusState;

// A bonus started or ended.
struct BonusStateChangedSignal {
    core::BonusType BonusType{};
    BonusStateValue BonusState = BonusStateValue::Disable;
};

// A bonus stock changed.
struct BonusCountChangedSignal {};

}  // namespace meta
