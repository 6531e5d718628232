/*
 * Runs a lives counter as a small state machine whose countdown lasts in memory between stores.
 * Load rebuilds state, count and countdown from the profile and the server clock, Tick advances
 * the countdown by frame time, and the game-state handler takes lives through LoseLife. Changes
 * end in Store, which writes the profile and announces the count. The countdown field serves two
 * states: time to the next life in NotFull, and remaining unlimited time in Infinity.
 */
#include "meta/economy/lives/LifesManager.h"

#include "online/network/NetworkTimeManager.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace meta {
namespace {

// Load uses this to recognise a saved session that ended during a level, including the steps just
// before play starts.
bool IsInLevel(save::GameState state) {
    return state == save::GameState::BoosterApplying || state == save::GameState::PreGameplay ||
           state == save::GameState::Gameplay;
}

}  // namespace

LifesManager::LifesManager(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                           Settings settings, online::NetworkTimeManager& networkTime,
                           app::IGameStateSource* gameManager)
    : _signalBus(signalBus),
      _saveManager(saveManager),
      _settings(settings),
      _networkTime(networkTime),
      _gameManager(gameManager),
      _count(settings.MaxLifesCount) {
    // Load divides by the period made from this value, so zero, negative, infinite and NaN values
    // are refused here.
    if (!std::isfinite(settings.MinuteRestoreOneLife) || settings.MinuteRestoreOneLife <= 0.0f)
        throw std::invalid_argument("LifesManager.Settings: MinuteRestoreOneLife must be above 0");
}

double LifesManager::Now() const { return _networkTime.GetTotalSeconds(); }

void LifesManager::Initialize() {
    // Without a loaded server clock the elapsed time cannot be worked out, so loading waits for
    // NetworkTimeReloadedSignal. Until then the state stays at its initial Full and Tick returns
    // at once.
    if (_networkTime.IsTimeLoaded()) {
        Load();
        _initialized = true;
    }
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &LifesManager::OnGameStateChanged);
    _signalBus.Subscribe<online::NetworkTimeReloadedSignal>(this, &LifesManager::OnNetworkTimeReloaded);
    _subscribed = true;
}

void LifesManager::Dispose() {
    _initialized = false;
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &LifesManager::OnGameStateChanged);
    _signalBus.TryUnsubscribe<online::NetworkTimeReloadedSignal>(this, &LifesManager::OnNetworkTimeReloaded);
}

void LifesManager::OnNetworkTimeReloaded() {
    Load();
    _initialized = true;
}

void LifesManager::Load() {
    const save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (!profile) return;
    const double now = Now();
    _count = profile->Has(profile->GetLastLifeCountKey()) ? profile->GetLastLifeCount() : _settings.MaxLifesCount;
    _restoreTime = profile->GetLastPlayingTime();
    _lastState = profile->GetLastGameState();
    // Without a game-state source the current state equals the saved one, so no life is charged
    // for a quit level.
    const save::GameState current = _gameManager ? _gameManager->GetCurrentState() : _lastState;
    const bool quitInLevel = _lastState != current && IsInLevel(_lastState);
    // A stored time in the future is the end of unlimited lives; one in the past is the start of
    // the current restore period.
    if (_restoreTime > now) {
        _state = ELifeState::Infinity;
        _count = _settings.MaxLifesCount;
        _currentLastTime = static_cast<float>(_restoreTime - now);
    } else {
        // With 5 lives at most and 20 minutes each, a count of 2 stored 3000 seconds ago gives
        // floor(3000 / 1200) = 2 periods and 4 lives. The restore time moves on by 2400 seconds,
        // and 600 seconds remain to the next life.
        const double periods = std::floor((now - _restoreTime) / Period());
        // The cap keeps the conversion to an integer in range after a very long absence, and the
        // 64-bit sum cannot overflow.
        const std::int64_t sum = std::int64_t{_count} + static_cast<std::int64_t>(std::min(periods, 1e9));
        if (sum >= _settings.MaxLifesCount) {
            _state = ELifeState::Full;
            _count = _settings.MaxLifesCount;
            _currentLastTime = -1;
        } else {
            _state = ELifeState::NotFull;
            _count = static_cast<std::int32_t>(sum);
            _restoreTime += periods * Period();
            _currentLastTime = static_cast<float>(Period() - std::fmod(now - _restoreTime, Period()));
        }
        if (quitInLevel) {
            // The state is replaced before LoseLife stores it, so the next load does not charge
            // for the same level again. LoseLife has already stored and announced, hence the early
            // return.
            _lastState = current;
            LoseLife();
            return;
        }
    }
    if (quitInLevel) _lastState = current;
    Store();
}

void LifesManager::Tick() {
    if (_state == ELifeState::Full) return;
    _currentLastTime -= platform::engine::Time::deltaTime();
    if (_currentLastTime >= 0.0f) return;
    // At most one life is added per call, and a new full period starts from the current server
    // time.
    if (_state == ELifeState::NotFull) {
        ++_count;
        _restoreTime = Now();
        if (_count >= _settings.MaxLifesCount) {
            _count = _settings.MaxLifesCount;
            _state = ELifeState::Full;
            _currentLastTime = -1;
        } else {
            _currentLastTime = Period();
        }
    } else {
        _state = ELifeState::Full;
        _count = _settings.MaxLifesCount;
        _currentLastTime = -1;
        _restoreTime = Now();
    }
    Store();
}

void LifesManager::LoseLife() {
    if (_state == ELifeState::Infinity) return;
    // Only the first loss from Full starts a countdown. Further losses leave the running one
    // alone, so they do not delay the next life; the count stops at 0.
    if (_state == ELifeState::Full) {
        _state = ELifeState::NotFull;
        _restoreTime = Now();
        _currentLastTime = Period();
    }
    _count = std::max(_count - 1, 0);
    Store();
}

void LifesManager::AddInfinityLifeHours(float hours) {
    // This also turns away NaN and infinity, which would otherwise spoil the countdown for good.
    if (!std::isfinite(hours) || hours <= 0.0f) return;
    if (_state != ELifeState::Infinity) {
        _state = ELifeState::Infinity;
        _count = _settings.MaxLifesCount;
        // The old value is cleared because it was either -1 or time to the next life, neither of
        // which belongs in the unlimited time. If already unlimited, the time adds up: 1800
        // seconds left plus 2 hours gives 9000.
        _currentLastTime = 0;
    }
    _currentLastTime += hours * 3600.0f;
    Store();
}

void LifesManager::IncrementCountLife() {
    // The state and countdown are left alone, and the count may go above MaxLifesCount.
    if (_count < std::numeric_limits<std::int32_t>::max()) ++_count;
    Store();
}

void LifesManager::RestoreLife() {
    if (_state != ELifeState::NotFull) return;
    ++_count;
    if (_count >= _settings.MaxLifesCount) {
        _state = ELifeState::Full;
        _currentLastTime = -1;
    }
    Store();
}

void LifesManager::SetCurrentLifesCount(std::int32_t count) {
    _count = count;
    Store();
}

void LifesManager::Store() {
    double stored = _restoreTime;
    if (_state == ELifeState::Infinity) {
        // The remaining seconds become an end time on the server clock, which lets Load subtract
        // the time spent away.
        stored = Now() + _currentLastTime;
    } else if (_state == ELifeState::Full && _lastState == save::GameState::Gameplay) {
        stored = Now();
    }
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) {
        profile->SetLastLifeCount(_count);
        profile->SetLastPlayingTime(stored);
        profile->SetLastGameState(_lastState);
    }
    _signalBus.Fire(LifesChangedSignal{IsInfinity() ? std::numeric_limits<std::int32_t>::max() : _count});
}

void LifesManager::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (!signal || _accessType != save::EGameAccessType::Lifes) return;
    // This is recorded before LoseLife, whose Store writes it to the profile.
    _lastState = signal->NewGameState;
    if (signal->OldGameState == save::GameState::Gameplay &&
        (signal->NewGameState == save::GameState::Menu || signal->NewGameState == save::GameState::LevelLoading ||
         signal->NewGameState == save::GameState::GameOver)) {
        LoseLife();
    }
}

}  // namespace meta
