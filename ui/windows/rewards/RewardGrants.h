#pragma once
// What the reward windows (daily rewards, inbox) share when they hand out
// rewards: the icon flights, which only show a grant, and the road of
// restore packs into the lives and the life storage. Everything is granted
// when the player claims; the icons travel afterwards.

#include "core/enums/ChestSetItemType.h"
#include "fx/effects/rewards/UIDisplayElementType.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "platform/engine/transform/Vector3.h"

#include <string>

namespace core {
class ILocalizationSystem;
}
namespace fx {
class FXDroppableItemManager;
}
namespace meta {
class IEnergyManager;
}
namespace platform::signals {
class SignalBus;
}

namespace ui::rewards {

// Icons of one group, counted or timed, are never more than this.
constexpr int kMaxFlyingIcons = 30;

// `count` icons from `from` (screen space) to a counter of the menu; with
// `seconds` >= 0 each icon shows that time. Nothing flies without the manager.
void FlyIcons(fx::FXDroppableItemManager* manager, const platform::engine::Vector3& from, int count,
              const std::string& icon, fx::UIDisplayElementType target, float seconds = -1.0f);

// Restore packs of one game's lives each: with the lives full every pack
// goes to the storage; otherwise the packs that fill the gap (rounded up)
// are restored and the rest stored, plus one more pack when the lives still
// missing afterwards are at most half a pack. Returns the packs restored.
int GrantLifePacks(meta::IEnergyManager& energy, platform::signals::SignalBus& bus, int packs,
                   meta::EnergyStorage::ESourceType source);

bool IsCountedBoosterOrBonus(core::ChestSetItemType type);
bool IsTimedReward(core::ChestSetItemType type);

// "x{0}" for boosters and bonuses, a countdown of the minutes for timed
// kinds, "+{0}" otherwise.
std::string RewardAmountText(core::ChestSetItemType type, int count, const core::ILocalizationSystem* localization);

}  // namespace ui::rewards
