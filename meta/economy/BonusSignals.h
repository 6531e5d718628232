#pragma once
// In-level bonus signals, declared once by the booster installer on the
// project-wide bus (level scenes reach them through their parent bus).

#include "core/enums/BonusType.h"
#include "meta/economy/BonusSettings.h"
#include "save/NeighbourSignals.h"

namespace meta {

struct StartBonusSignal {
    core::BonusType BonusType{};
};

// A cancelled bonus with time left runs on.
struct ResumeBonusSignal {
    core::BonusType BonusType{};
};

struct StopBonusSignal {
    core::BonusType BonusType{};
};

// Heard only by its own listeners, not by those of StopBonusSignal.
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

// A bonus stock changed; the save system's own record, which it hears.
using BonusCountChangedSignal = save::BonusCountChangedSignal;

// A unit of a bonus was used.
struct BonusSpentSignal {
    core::BonusType BonusType{};
};

// Stock of a bonus was added.
struct BonusAcquireSignal {
    core::BonusType BonusType{};
};

}  // namespace meta
