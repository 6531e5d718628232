#pragma once
// One pre-level booster: its stock and infinite time, and whether the
// player picked it for the coming level.
//
// Protocol: Tick takes the frame time from the infinite time (never below 0)
// unless its time is paused. Apply at the level start: with infinite time,
// and the level neither a five-streak nor a halloween one, it fires
// BoosterAppliedSignal and keeps stock and selection; otherwise a selected
// booster takes one unit (through the manager), fires the signal and is
// deselected (reported to analytics as spent); an unselected one does
// nothing. Its infinite time stands still between an ad's Start and End
// (AdSignal) and while a level pack downloads (LoadingPackSignal), where
// those are declared.

#include "meta/economy/IBoosterManager.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}
namespace analytics {
class IGameAnalyticsGroup;
}

namespace meta {

class BoosterManager;

class Booster final : public IBooster {
public:
    Booster(platform::signals::SignalBus& bus, BoosterManager& manager, save::ISaveManager* saveManager,
            BoosterPlayerSettings settings, BoosterBalanceSettings balance,
            analytics::IGameAnalyticsGroup* analytics = nullptr);

    BoosterPlayerSettings& Settings() override { return _settings; }
    const BoosterPlayerSettings& Settings() const override { return _settings; }
    const BoosterBalanceSettings& BalanceSettings() const override { return _balance; }
    void Tick(float deltaTime) override;
    void Apply() override;
    bool Selected() const override { return _selected; }
    void Selected(bool selected) override { _selected = selected; }
    std::string BriefingIcon() const override;
    std::string MarketIcon() const override;
    bool IsSelected() const override { return _selected; }
    bool IsTimePaused() const override { return _timePaused; }
    bool IsInfinity() const override { return _settings.InfinityTime > 0; }
    core::BoosterType Type() const override { return _settings.Type; }
    // While an ad plays or a level pack downloads.
    void SetTimePaused(bool paused) { _timePaused = paused; }

private:
    platform::signals::SignalBus& _bus;
    BoosterManager& _manager;
    save::ISaveManager* _saveManager;
    analytics::IGameAnalyticsGroup* _analytics;
    BoosterPlayerSettings _settings;
    BoosterBalanceSettings _balance;
    bool _selected = false;
    bool _timePaused = false;
    platform::signals::SubscriptionToken _ad;
    platform::signals::SubscriptionToken _pack;
};

}  // namespace meta
