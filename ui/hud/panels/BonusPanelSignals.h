#pragma once
// The bonus panel's level signals, declared by the HUD canvas installer: a
// level script shows or hides the slot of a bonus; the bonus availability
// handler asks the slots to refresh.

#include "core/enums/BonusType.h"

namespace ui {

struct ToggleBonusSlotSignal {
    core::BonusType BonusType = core::BonusType::Acceleration;
    bool Enabled = false;
};

struct BonusPanelUpdateSignal {};

}  // namespace ui
