/*
 * Runs one booster's infinite-time countdown and decides at the level start whether using it is
 * free or costs a unit. Signals from ads and pack downloads set the pause flag that Tick obeys.
 * Apply reads the level type from the active save profile, and the manager handles both the stock
 * change and the icon lookups.
 */
#include "meta/economy/boosters/Booster.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "meta/economy/boosters/BoosterManager.h"
#include "meta/economy/wallet/CoinMarket.h"
#include "meta/store/AdSignal.h"
#include "meta/economy/boosters/BoosterSignals.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/level/LoadingPackSignal.h"
#include "save/ISaveManager.h"

#include <algorithm>
#include <utility>

namespace meta {

Booster::Booster(platform::signals::SignalBus& bus, BoosterManager& manager, save::ISaveManager* saveManager,
                 BoosterPlayerSettings settings, BoosterBalanceSettings balance,
                 analytics::IGameAnalyticsGroup* analytics)
    : _bus(bus),
      _manager(manager),
      _saveManager(saveManager),
      _analytics(analytics),
      _settings(settings),
      _balance(std::move(balance)) {
    // Subscribes only where the signal is declared, so a booster can also be made in a context
    // without ads or pack downloads.
    if (_bus.IsDeclared<AdSignal>()) {
        _ad = _bus.Subscribe<AdSignal>([this](const AdSignal& signal) {
            if (signal.AdState == EAdState::Start) _timePaused = true;
            if (signal.AdState == EAdState::End) _timePaused = false;
        });
    }
    if (_bus.IsDeclared<ui::LoadingPackSignal>()) {
        _pack = _bus.Subscribe<ui::LoadingPackSignal>([this](const ui::LoadingPackSignal& signal) {
            // Every state other than Start lifts the pause, so the countdown resumes however the
            // download ends.
            _timePaused = signal.State == ui::LevelPackState::Start;
        });
    }
}

void Booster::Tick(float deltaTime) {
    if (_settings.InfinityTime <= 0 || _timePaused) return;
    // With 0.01 left and a frame of 0.016 the result is 0, not -0.006, and IsInfinity turns false
    // from then on.
    _settings.InfinityTime = std::max(0.0f, _settings.InfinityTime - deltaTime);
}

void Booster::Apply() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // Without a save manager or an active profile the level counts as Current, so infinite time
    // still applies.
    const save::ELevelType levelType = profile != nullptr ? profile->GetTypeLevel() : save::ELevelType::Current;
    // In the two excepted level types infinite time gives no free use: the code falls through, and
    // a selected booster pays a unit.
    if (IsInfinity() && levelType != save::ELevelType::Strike5 && levelType != save::ELevelType::Halloween) {
        _bus.Fire(BoosterAppliedSignal{_settings.Type});
        return;
    }
    if (!_selected) return;
    if (_analytics != nullptr) _analytics->ItemSpent(CoinMarket::ItemTypeOf(_settings.Type));
    _manager.DecreaseBoosterCount(_settings.Type, 1);
    _bus.Fire(BoosterAppliedSignal{_settings.Type});
    // Clearing the selection keeps a second Apply from charging again until the player selects the
    // booster anew.
    _selected = false;
}

std::string Booster::BriefingIcon() const { return _manager.GetBriefingIcon(_settings.Type); }
std::string Booster::MarketIcon() const { return _manager.GetMarketIcon(_settings.Type); }

}  // namespace meta
