/*
 * Runs the life of one bonus over two values, the Enable or Disable state and the remaining time,
 * where -1 means there is no run to continue. The constructor subscribes to the signals that drive
 * it; Resume, Cancel and Stop drop a signal that does not fit the present state, while Start
 * accepts any. CountDown does not end a run itself but fires StopBonusSignal, which comes back to
 * Stop.
 */
#include "meta/economy/bonuses/Bonus.h"

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "core/text/EnumInfo.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBonusManager.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "meta/economy/wallet/CoinMarket.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <utility>

namespace meta {

Bonus::Bonus(const Services& services, BonusPlayerSettings settings, BonusBalanceSettings balance)
    : _bus(services.Bus),
      _manager(services.Manager),
      _gameState(services.GameState),
      _pause(services.Pause),
      _analytics(services.Analytics),
      _settings(settings),
      _balance(std::move(balance)) {
    _start = _bus.Subscribe<StartBonusSignal>([this](const StartBonusSignal& s) { Start(s.BonusType); });
    _resume = _bus.Subscribe<ResumeBonusSignal>([this](const ResumeBonusSignal& s) { Resume(s.BonusType); });
    _cancel = _bus.Subscribe<CancelBonusSignal>([this](const CancelBonusSignal& s) { Cancel(s.BonusType); });
    _stop = _bus.Subscribe<StopBonusSignal>([this](const StopBonusSignal& s) { Stop(s.BonusType); });
    if (_bus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _state = _bus.Subscribe<app::GameStateChangedSignalPtr>([this](const app::GameStateChangedSignalPtr& s) {
            if (s == nullptr) return;
            const save::GameState state = s->NewGameState;
            if (state != save::GameState::Menu && state != save::GameState::GameOver &&
                state != save::GameState::Victory) {
                return;
            }
            _currentTime = -1;
            _settings.State = BonusState::Disable;
        });
    }
}

void Bonus::Start(core::BonusType type) {
    if (type != _settings.Type) return;
    _settings.State = BonusState::Enable;
    _currentTime = _balance.Time;
    // The manager lowers the count in the settings of the bonus it holds, so comparing before and
    // after shows whether a unit really went. A stock of 3 falls to 2 and _unitTaken is true; with
    // 0 the manager returns early and it is false.
    const int before = _settings.CountBonus;
    _manager.DecreaseBonusCount(_settings.Type, 1);
    _unitTaken = _settings.CountBonus < before;
    if (_analytics != nullptr) _analytics->ItemSpent(CoinMarket::ItemTypeOf(_settings.Type));
    _bus.TryFire(BonusSpentSignal{_settings.Type});
    Announce();
}

void Bonus::Resume(core::BonusType type) {
    // Stop leaves the time at -1, so only a cancelled run can be resumed.
    if (type != _settings.Type || IsActive() || _currentTime == -1) return;
    _settings.State = BonusState::Enable;
    Announce();
}

void Bonus::Cancel(core::BonusType type) {
    if (type != _settings.Type || !IsActive() || _currentTime == -1) return;
    _settings.State = BonusState::Disable;
    Announce();
}

void Bonus::Stop(core::BonusType type) {
    if (type != _settings.Type || !IsActive()) return;
    _currentTime = -1;
    _settings.State = BonusState::Disable;
    Announce();
}

bool Bonus::GiveUnitBack() {
    if (!_unitTaken) return false;
    // Clearing the flag makes a second call return false, so one start gives back at most one
    // unit.
    _unitTaken = false;
    _manager.IncreaseBonusCount(_settings.Type, 1);
    return true;
}

std::string Bonus::GetBonusIcon() const { return "bonus_" + core::EnumToString(_settings.Type); }

float Bonus::GetNormalLastTime() const {
    // The result is the share of the time already used: Time 20 with 5 left gives 1 - 5/20 = 0.75.
    // Without this test an idle bonus, at -1, would come out as full.
    if (_balance.Time <= 0 || _currentTime < 0) return 0;
    return std::clamp(1.0f - _currentTime / _balance.Time, 0.0f, 1.0f);
}

void Bonus::CountDown(float deltaTime) {
    if (!IsActive()) return;
    if (_pause != nullptr && _pause->IsPaused()) return;
    if (_gameState != nullptr && _gameState->GetCurrentState() != save::GameState::Gameplay) return;
    _currentTime -= deltaTime;
    // Ending by signal lets other listeners, such as the acceleration handler, undo their effect
    // too.
    if (_currentTime < 0) _bus.Fire(StopBonusSignal{_settings.Type});
}

void Bonus::Announce() { _bus.TryFire(BonusStateChangedSignal{_settings.Type, _settings.State}); }

}  // namespace meta
