#pragma once
// The base of every in-level bonus object; the bonus manager makes one per
// active type (through BonusFactory) and drops it at the next load.
//
// Protocol: made idle (Disable, time -1); it hears the start, resume,
// cancel and stop signals of its own type and the game-state change while
// it lives. Start: Enable, time = Time, one unit taken through the manager
// (the start does not test the stock), ItemSpent to analytics, BonusSpentSignal, then
// BonusStateChangedSignal; a start while running restarts the time. Cancel
// pauses a running bonus with time left (Disable, time kept), Resume goes
// on from it, Stop ends it (time -1). Going to Menu, GameOver or Victory
// makes it idle without a signal. Only timed kinds count down (TimedBonus).

#include "meta/economy/IBonus.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::signals {
class SignalBus;
}
namespace analytics {
class IGameAnalyticsGroup;
}
namespace app {
class IGameStateSource;
class GamePauseManager;
}  // namespace app

namespace meta {

class IBonusManager;

class Bonus : public IBonus {
public:
    struct Services {
        platform::signals::SignalBus& Bus;
        IBonusManager& Manager;
        app::IGameStateSource* GameState = nullptr;
        app::GamePauseManager* Pause = nullptr;
        analytics::IGameAnalyticsGroup* Analytics = nullptr;
    };

    Bonus(const Services& services, BonusPlayerSettings settings, BonusBalanceSettings balance);
    ~Bonus() override = default;
    Bonus(const Bonus&) = delete;
    Bonus& operator=(const Bonus&) = delete;

    BonusPlayerSettings& Settings() override { return _settings; }
    const BonusPlayerSettings& Settings() const override { return _settings; }
    const BonusBalanceSettings& BalanceSettings() const override { return _balance; }
    void Start(core::BonusType type) override;
    void Resume(core::BonusType type) override;
    void Cancel(core::BonusType type) override;
    void Stop(core::BonusType type) override;
    std::string GetBonusIcon() const override;
    float GetLastTime() const override { return _currentTime; }
    float GetNormalLastTime() const override;
    bool IsActive() const override { return _settings.State == BonusState::Enable; }
    bool IsTimed() const override { return _balance.Time > 0; }
    // Returns the unit the last start took from the stock (none when it
    // started without stock or gave it back already); true when it did. For
    // a start whose effect found nothing to act on.
    bool GiveUnitBack();
    // The base kind does not count down: the code carrying its effect stops it.
    void Tick(float deltaTime) override { (void)deltaTime; }

protected:
    // Counts down while running in Gameplay and not paused; fires
    // StopBonusSignal once the time falls below 0.
    void CountDown(float deltaTime);

private:
    void Announce();

    platform::signals::SignalBus& _bus;
    IBonusManager& _manager;
    app::IGameStateSource* _gameState;
    app::GamePauseManager* _pause;
    analytics::IGameAnalyticsGroup* _analytics;
    BonusPlayerSettings _settings;
    BonusBalanceSettings _balance;
    float _currentTime = -1;
    bool _unitTaken = false;
    platform::signals::SubscriptionToken _start;
    platform::signals::SubscriptionToken _resume;
    platform::signals::SubscriptionToken _cancel;
    platform::signals::SubscriptionToken _stop;
    platform::signals::SubscriptionToken _state;
};

// A bonus that runs for its Time and stops itself.
class TimedBonus : public Bonus {
public:
    using Bonus::Bonus;
    void Tick(float deltaTime) override { CountDown(deltaTime); }
};

// The six kinds; only their tick differs.
class AccelerationBonus final : public TimedBonus {
public:
    using TimedBonus::TimedBonus;
};
class QuickResourcesBonus final : public TimedBonus {
public:
    using TimedBonus::TimedBonus;
};
class SuperWorkerBonus final : public TimedBonus {
public:
    using TimedBonus::TimedBonus;
};
class HammerBonus final : public Bonus {
public:
    using Bonus::Bonus;
};
class CancelBonus final : public Bonus {
public:
    using Bonus::Bonus;
};
class FireworksStrikeBonus final : public Bonus {
public:
    using Bonus::Bonus;
};

}  // namespace meta
