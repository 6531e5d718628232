/*
 * Turns the start signal of the quick-resources bonus into a single push of two equal stacks, with
 * the amount fixed at construction.
 */
#include "meta/economy/bonuses/QuickResourcesBonusHandler.h"

#include "level/tasks/records/EResourceType.h"
#include "level/tasks/records/ResourceStack.h"
#include "level/tasks/resources/ResourceManager.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "platform/signals/SignalBus.h"

namespace meta {

QuickResourcesBonusHandler::QuickResourcesBonusHandler(platform::signals::SignalBus& bus,
                                                       level::ResourceManager* resources, IBonusManager* bonuses)
    : _bus(bus), _resources(resources) {
    const IBonus* bonus = bonuses != nullptr ? bonuses->GetBonus(core::BonusType::QuickResources) : nullptr;
    // The cast cuts toward zero, so a Multiplier of 2.9 gives 2 and one of 0.5 gives 0.
    if (bonus != nullptr) _amount = static_cast<int>(bonus->BalanceSettings().Multiplier);
}

void QuickResourcesBonusHandler::Initialize() {
    _start = _bus.Subscribe<StartBonusSignal>([this](const StartBonusSignal& s) {
        // StartBonusSignal is shared by the bonus types, hence the type check; without a resource
        // manager the start is ignored.
        if (s.BonusType != core::BonusType::QuickResources || _resources == nullptr) return;
        _resources->Push({level::ResourceStack(_amount, level::EResourceType::Food),
                          level::ResourceStack(_amount, level::EResourceType::Wood)});
    });
}

}  // namespace meta
