#pragma once
// A chest's rewards have been handed out.

#include "core/enums/EChestType.h"

namespace meta {

struct ChestGetSignal {
    core::EChestType ChestType = core::EChestType::StarChest;
};

}  // namespace meta
