#pragma once
// The chests' signals, declared by ChestManagerInstaller.

#include "core/enums/EChestType.h"

namespace meta {

// A chest of that kind was opened and its rewards granted (the chest windows).
struct ChestOpenSignal {
    core::EChestType ChestType = core::EChestType::StarChest;
};

// The in-level resources chest dropped its rewards.
struct ChestGetSignal {
    core::EChestType ChestType = core::EChestType::StarChest;
};

// The filling of the win-star chest changed.
struct StarChestCountChangedSignal {};

}  // namespace meta
