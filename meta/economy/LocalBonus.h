#pragma once
// The stand-in bonus, until the economy builds the bonus kinds: the base
// behaviour of every kind. StartBonusSignal of its type makes it Enable,
// sets the time left to its balance Time, takes one from the stock (never
// below 0) with BonusCountChangedSignal, then announces BonusStateChangedSignal;
// a start while running restarts the time. StopBonusSignal ends a running
// one (time -1); CancelBonusSignal pauses one with time left (Disable,
// the time kept). A timed bonus fires StopBonusSignal once its time falls
// below 0; the manager ticks it only in play. EndLevel makes it idle
// quietly.

#include "core/text/EnumInfo.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBonus.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"

#include <string>
#include <utility>

namespace meta {

class LocalBonus final : public IBonus {
public:
    LocalBonus(platform::signals::SignalBus& signalBus, BonusPlayerSettings settings, BonusBalanceSettings balance)
        : _signalBus(signalBus), _settings(settings), _balance(std::move(balance)) {
        _balance.Type = _settings.Type;
        _start = _signalBus.Subscribe<StartBonusSignal>([this](const StartBonusSignal& s) {
            if (s.BonusType == _settings.Type) Start();
        });
        _stop = _signalBus.Subscribe<StopBonusSignal>([this](const StopBonusSignal& s) {
            if (s.BonusType == _settings.Type) Stop();
        });
        _cancel = _signalBus.Subscribe<CancelBonusSignal>([this](const CancelBonusSignal& s) {
            if (s.BonusType == _settings.Type) Cancel();
        });
    }

    BonusPlayerSettings& Settings() override { return _settings; }
    const BonusPlayerSettings& Settings() const override { return _settings; }
    const BonusBalanceSettings& BalanceSettings() const override { return _balance; }
    std::string GetBonusIcon() const override { return "bonus_" + core::EnumToString(_settings.Type); }
    float GetLastTime() const override { return _currentTime; }
    float GetNormalLastTime() const override {
        if (_balance.Time <= 0) return 0;
        return 1.0f - _currentTime / _balance.Time;
    }
    bool IsActive() const override { return _settings.State == BonusState::Enable; }
    bool IsTimed() const override { return _balance.Time > 0; }

    void Tick(float deltaTime) override {
        if (!IsActive() || !IsTimed()) return;
        _currentTime -= deltaTime;
        if (_currentTime < 0) _signalBus.Fire(StopBonusSignal{_settings.Type});
    }

    void EndLevel() {
        _currentTime = -1;
        _settings.State = BonusState::Disable;
    }

private:
    void Start() {
        _settings.State = BonusState::Enable;
        _currentTime = _balance.Time;
        if (_settings.CountBonus >= 1) {
            _settings.CountBonus -= 1;
            _signalBus.TryFire(BonusCountChangedSignal{});
        }
        Announce();
    }
    void Stop() {
        if (!IsActive()) return;
        _currentTime = -1;
        _settings.State = BonusState::Disable;
        Announce();
    }
    void Cancel() {
        if (!IsActive() || _currentTime == -1) return;
        _settings.State = BonusState::Disable;
        Announce();
    }
    void Announce() { _signalBus.TryFire(BonusStateChangedSignal{_settings.Type, _settings.State}); }

    platform::signals::SignalBus& _signalBus;
    BonusPlayerSettings _settings;
    BonusBalanceSettings _balance;
    float _currentTime = -1;
    platform::signals::SubscriptionToken _start;
    platform::signals::SubscriptionToken _stop;
    platform::signals::SubscriptionToken _cancel;
};

}  // namespace meta
