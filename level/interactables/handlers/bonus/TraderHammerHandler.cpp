/*
 * Compares the cost of each hammered object with a resource list stored at start-up and passes a
 * match on to the trader's controller.
 */
#include "level/interactables/handlers/bonus/TraderHammerHandler.h"

#include "level/interactables/controller/IStateController.h"
#include "level/interactables/kinds/storage/TraderStateController.h"
#include "level/interactables/providers/IBalanceSettingsProvider.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "meta/economy/HammerBonusApplied.h"
#include "platform/signals/SignalBus.h"

namespace level {

void TraderHammerHandler::Initialize() {
    _subscriptions.Add<meta::HammerBonusApplied>(
        _signalBus, [this](const meta::HammerBonusApplied& s) { OnHammerApplied(s); });
    // Give is read once, here. If the controller offers no settings, the optional stays empty and
    // OnHammerApplied turns down every signal.
    if (auto* provider = dynamic_cast<IBalanceSettingsProvider*>(&*_stateController)) {
        if (auto balance = provider->GetBalanceSettings()) _giveResources = balance->Give;
    }
}

void TraderHammerHandler::OnHammerApplied(const meta::HammerBonusApplied& signal) {
    auto* hammered = dynamic_cast<IBalanceSettingsProvider*>(signal.Target);
    if (hammered == nullptr) return;
    auto balance = hammered->GetBalanceSettings();
    if (balance == nullptr) return;
    if (balance->Cost.size() != 1 || !_giveResources.has_value() || _giveResources->size() != 1) return;
    // Only the type has to match, not the amount: a cost of 3 wood meets a give of 1 wood, while
    // wood plus stone has already failed the size test.
    if (balance->Cost.front().ResourceType != _giveResources->front().ResourceType) return;
    if (auto* trader = dynamic_cast<TraderStateController*>(&*_stateController)) trader->ForceDecreaseCount();
}

}  // namespace level
