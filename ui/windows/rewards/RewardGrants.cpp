/*
 * Hands out life packs, sends reward icons flying and words the amounts that rewards show.
 * GrantLifePacks restores what fits through the energy manager and sends the remaining packs out
 * as storage signals on the bus. FlyIcons is display alone, so a missing manager takes nothing
 * from a grant. RewardAmountText picks its wording through the two type checks above it.
 */
#include "ui/windows/rewards/RewardGrants.h"

#include "core/text/EnumExtensions.h"
#include "core/text/FormatHelper.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/EnergyStorageGuid.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <chrono>

namespace ui::rewards {

void FlyIcons(fx::FXDroppableItemManager* manager, const platform::engine::Vector3& from, int count,
              const std::string& icon, fx::UIDisplayElementType target, float seconds) {
    if (manager == nullptr || count <= 0) return;
    fx::FXDroppableItem::Settings settings;
    settings.Icon.name = icon;
    // Zero still counts as a time to show; a negative value, such as the default, leaves the icons
    // without one.
    settings.ShowCount = seconds >= 0.0f;
    if (settings.ShowCount) {
        settings.Count = seconds;
        settings.CountFormat = fx::FXDroppableItem::FXDroppableItemCountFormat::Time;
    }
    // The cap limits the picture, not the reward: a count of 45 sends 30 icons.
    auto icons = manager->SpawnItem(from, std::min(count, kMaxFlyingIcons), settings, true);
    manager->CompleteItem(icons, target);
}

int GrantLifePacks(meta::IEnergyManager& energy, platform::signals::SignalBus& bus, int packs,
                   meta::EnergyStorage::ESourceType source) {
    const int perGame = energy.EnergyPerGame();
    // One signal per pack, each with a new guid, so every stored pack has an identity of its own.
    auto store = [&](int count) {
        for (int i = 0; i < count; ++i) {
            bus.TryFire(meta::PushEnergyToStorageSignal{meta::NewEnergyStorageGuid(), source, {}, perGame});
        }
    };
    if (packs <= 0) return 0;
    if (energy.IsFull()) {
        store(packs);
        return 0;
    }
    // With 5 lives a game, 7 missing and 3 packs, (7 + 4) / 5 gives 2 packs to restore and leaves
    // 1 over.
    const int missing = energy.GetMaximumEnergy() - energy.GetCurrentEnergy();
    // A game that costs no lives fills nothing: every pack is stored.
    const int used = perGame > 0 ? std::min(packs, (missing + perGame - 1) / perGame) : 0;
    if (used > 0) energy.RestoreEnergy(used * perGame);
    int rest = packs - used;
    // The gap is read again because the restore changes it. Half a pack is integer division: with
    // 5 lives a pack, 2 missing pass the test and 3 do not.
    const int stillMissing = energy.GetMaximumEnergy() - energy.GetCurrentEnergy();
    if (perGame > 0 && stillMissing <= perGame / 2) ++rest;
    store(rest);
    return used;
}

bool IsCountedBoosterOrBonus(core::ChestSetItemType type) {
    core::BoosterType booster{};
    core::BonusType bonus{};
    return core::EnumExtensions::GetBoosterType(type, booster) || core::EnumExtensions::GetBonusType(type, bonus);
}

bool IsTimedReward(core::ChestSetItemType type) {
    core::BoosterType booster{};
    return type == core::ChestSetItemType::LifeInfinity || core::EnumExtensions::GetBoosterInfinityType(type, booster);
}

std::string RewardAmountText(core::ChestSetItemType type, int count, const core::ILocalizationSystem* localization) {
    if (IsCountedBoosterOrBonus(type)) return "x" + std::to_string(count);
    if (IsTimedReward(type)) {
        // Without localization the bare number of minutes is shown.
        if (localization == nullptr) return std::to_string(count);
        return core::FormatHelper::FormatGenericCountDown(*localization, std::chrono::minutes(count));
    }
    return "+" + std::to_string(count);
}

}  // namespace ui::rewards
