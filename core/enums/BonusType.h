#pragma once
// The in-level bonuses. Owned by the economy subsystem; declared here for the
// shared conversions.

#include "core/text/EnumInfo.h"

namespace core {

enum class BonusType : int {
    Acceleration = 0,
    QuickResources = 1,
    MultifunctionalHammer = 2,
    CancelTask = 3,
    FireworksStrikeBonus = 4,
    SuperWorker = 5,
};

}  // namespace core

CORE_ENUM_MEMBERS(core::BonusType, Acceleration, QuickResources, MultifunctionalHammer, CancelTask,
                  FireworksStrikeBonus, SuperWorker)
