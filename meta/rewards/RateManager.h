#pragma once
// The rate prompt, so far its settings record: the level from which the
// prompt is offered and which chest opening triggers it. Header-only: the
// remote rate settings (online) convert into it.

#include "core/text/EnumInfo.h"

namespace meta {

class RateManager {
public:
    struct RateSettings {
        enum class Trigger : int { StarChest = 0, LevelChest = 1 };

        int Level = 30;
        Trigger ChestTrigger = Trigger::LevelChest;

        bool operator==(const RateSettings&) const = default;
    };
};

}  // namespace meta

CORE_ENUM_MEMBERS(meta::RateManager::RateSettings::Trigger, StarChest, LevelChest)
