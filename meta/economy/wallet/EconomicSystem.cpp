/*
 * Keeps a pointer to one of the economies it owns and sets it again through Choose when a save
 * reload or a change of the test settings is signalled. Readers get a reference from
 * CurrentEconomy and should ask again rather than keep it, since a signal can select another
 * economy.
 */
#include "meta/economy/wallet/EconomicSystem.h"

#include "core/runtime/GamePlatformHelper.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/signals/SignalBus.h"
#include "save/SaveSignals.h"

namespace meta {

EconomicSystem::EconomicSystem(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                               Economics economics)
    : _signalBus(signalBus), _saveManager(saveManager), _economics(std::move(economics)) {
    Choose();
    // Each flag records that its subscription was made, so Dispose undoes exactly what was done
    // here.
    if (_signalBus.IsDeclared<save::SaveReloadSignal>()) {
        _signalBus.Subscribe<save::SaveReloadSignal>(this, &EconomicSystem::Choose);
        _subscribed = true;
    }
    if (_signalBus.IsDeclared<online::ABTestSettingsChangedSignal>()) {
        _signalBus.Subscribe<online::ABTestSettingsChangedSignal>(this, &EconomicSystem::Choose);
        _abTestSubscribed = true;
    }
}

EconomicSystem::~EconomicSystem() { Dispose(); }

// May run twice, by an explicit call and again from the destructor; the cleared flags make the
// second run do nothing.
void EconomicSystem::Dispose() {
    if (_subscribed) _signalBus.TryUnsubscribe<save::SaveReloadSignal>(this, &EconomicSystem::Choose);
    if (_abTestSubscribed) _signalBus.TryUnsubscribe<online::ABTestSettingsChangedSignal>(this, &EconomicSystem::Choose);
    _subscribed = _abTestSubscribed = false;
}

bool EconomicSystem::UseCurrentEconomy() { return core::GamePlatformHelper::IsDesktopPlatform(); }

const Economy& EconomicSystem::GetEconomyByGroup(EconomyGroup group) const {
    // Tested before the switch, so on desktop the group has no influence. Elsewhere E3, for
    // example, gives InflationIncreased, while E1 ends in the default and gives Current.
    if (core::GamePlatformHelper::IsDesktopPlatform()) return _economics.InflationIncreased;
    switch (group) {
        case EconomyGroup::E2: return _economics.Inflation;
        case EconomyGroup::E3: return _economics.InflationIncreased;
        case EconomyGroup::E4: return _economics.InflationDecreased;
        case EconomyGroup::E5: return _economics.InflationNew;
        default: return _economics.Current;
    }
}

void EconomicSystem::Choose() {
    const save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    // Points into _economics, so the pointer is valid as long as this object. No active profile
    // counts as group E1.
    _current = &GetEconomyByGroup(profile ? profile->GetEconomyGroup() : EconomyGroup::E1);
}

const Economy& EconomicSystem::CurrentEconomy() const {
    if (!_current) const_cast<EconomicSystem*>(this)->Choose();
    return *_current;
}

}  // namespace meta
