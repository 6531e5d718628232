/*
 * Keeps the lives record in memory and runs two countdowns on it by frame time: _timeout to the
 * next life and LastInfinityTime for infinite lives. The record also holds server-clock stamps,
 * from which LoadSettings works out what passed while no frames ran. A change goes through the
 * same path: make sure the record is loaded, alter it, write it with SettingsSafeSave, then fire
 * the count signal. The record stays empty until a profile is available, so the queries have
 * answers for that case and the changes do nothing.
 */
#include "meta/economy/lives/EnergyManager.h"

#include "meta/economy/lives/EnergyManagerJson.h"
#include "core/time/LocalTime.h"
#include "online/network/NetworkTimeManager.h"
#include "platform/engine/host/Time.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "save/SaveSignals.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace meta {
namespace {

constexpr std::string_view kStartVersionKey = "analytics_start_version";
constexpr std::string_view kMigratedFrom10Flag = "custom:energy_migrated_from_1_0";
constexpr std::string_view kMigratedToLifeFlag = "custom:migrated_from_energy_to_life";

// States in which a game counts as started. The list serves both the live state changes and the
// saved state that LoadSettings finds, so a state added here can cost lives in both places.
bool IsInLevel(save::GameState state) {
    return state == save::GameState::BoosterApplying || state == save::GameState::PreGameplay ||
           state == save::GameState::Gameplay;
}

// A game is paid for on the step from an in-level state to one of these. Moving between in-level
// states costs nothing, and neither does GameOver to Menu, so one game is charged once.
bool LeavesLevel(save::GameState state) {
    return state == save::GameState::Menu || state == save::GameState::LevelLoading ||
           state == save::GameState::GameOver;
}

}  // namespace

void EnergyManager::Validate(const BalanceSettings& settings) {
    // The rest time is the divisor of the catch-up in LoadSettings, so 0 cannot be allowed. NaN
    // needs the separate finite test because it compares false with 0.
    if (!std::isfinite(settings.RestTime) || settings.RestTime <= 0.0f)
        throw std::invalid_argument("EnergyManager.BalanceSettings: RestTime must be a number of minutes above 0, not " +
                                    std::to_string(settings.RestTime));
    if (settings.MaxCount < 0) throw std::invalid_argument("EnergyManager.BalanceSettings: MaxCount is below 0");
    if (settings.EnergyPerGame < 0)
        throw std::invalid_argument("EnergyManager.BalanceSettings: EnergyPerGame is below 0");
}

EnergyManager::EnergyManager(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                             BalanceSettings settings, online::NetworkTimeManager& networkTime,
                             app::IGameStateSource* gameManager, devtools::ICheatSystem* cheatSystem,
                             std::string* energyIcon)
    : _signalBus(signalBus),
      _saveManager(saveManager),
      _settings(settings),
      _networkTime(networkTime),
      _gameManager(gameManager),
      _cheatSystem(cheatSystem),
      _localClock(&core::DeviceLocalNow) {
    Validate(_settings);
    if (energyIcon) _energyIcon = *energyIcon;
}

EnergyManager::~EnergyManager() = default;

double EnergyManager::Now() const { return _networkTime.GetTotalSeconds(); }

void EnergyManager::Initialize() {
    if (_cheatSystem) {
        devtools::Cheat cheat;
        cheat.Id = kCheatId;
        cheat.LocalKitId = kCheatTextKey;
        cheat.Switchable = true;
        for (auto choice : {CheatEnergyCount::None, CheatEnergyCount::Half, CheatEnergyCount::Full,
                            CheatEnergyCount::Infinity3m, CheatEnergyCount::Infinity30m})
            cheat.Arguments.emplace_back(choice);
        cheat.Actions.emplace_back([this](const std::any& value) {
            // The pointer form of any_cast gives null for a value of another type, so such a value
            // is ignored instead of throwing.
            if (const auto* choice = std::any_cast<CheatEnergyCount>(&value)) RunCheat(*choice);
        });
        _cheatSystem->RegisterCheat(std::move(cheat));
    }
    // Read before the load and the subscriptions, so that _gameState holds the real state until
    // the first state signal arrives.
    if (_gameManager) _gameState = _gameManager->GetCurrentState();
    // If the server clock is not ready, loading is left to OnNetworkTimeReloaded or to the first
    // change that needs the record.
    if (_networkTime.IsTimeLoaded() && _networkTime.IsTrustedTime()) {
        LoadSettings();
        _initialized = true;
    }
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &EnergyManager::OnGameStateChanged);
    _signalBus.Subscribe<save::SaveReloadSignal>(this, &EnergyManager::OnSaveReload);
    _signalBus.Subscribe<app::ApplicationPauseSignal>(this, &EnergyManager::OnApplicationPause);
    _signalBus.Subscribe<online::NetworkTimeReloadedSignal>(this, &EnergyManager::OnNetworkTimeReloaded);
    _subscribed = true;
}

void EnergyManager::Dispose() {
    // Cleared first, so a state signal that still arrives no longer writes the game state.
    _initialized = false;
    if (_cheatSystem) _cheatSystem->UnregisterCheat(kCheatId);
    if (_gameSettings) {
        if (IsInfinity()) {
            // LastInfinityTime is already counted down to this moment. Stamping it makes the next
            // load subtract only the time after shutdown.
            _gameSettings->LastRestoreTime = Now();
        } else if (_gameState == save::GameState::Gameplay) {
            _gameSettings->LastLifeRestoreTime = Now();
        }
        SetLastGameState(_gameState);
        SettingsSafeSave(false);
        _saveManager.Save(true);
    }
    if (_subscribed) {
        _subscribed = false;
        _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &EnergyManager::OnGameStateChanged);
        _signalBus.TryUnsubscribe<save::SaveReloadSignal>(this, &EnergyManager::OnSaveReload);
        _signalBus.TryUnsubscribe<app::ApplicationPauseSignal>(this, &EnergyManager::OnApplicationPause);
        _signalBus.TryUnsubscribe<online::NetworkTimeReloadedSignal>(this, &EnergyManager::OnNetworkTimeReloaded);
    }
}

void EnergyManager::Tick() {
    if (!_gameSettings) return;
    const float dt = platform::engine::Time::deltaTime();
    // Infinite lives count as full, so the regeneration countdown stands still while they last.
    if (!IsFull()) {
        _timeout -= dt;
        if (_timeout < 0.0f) {
            // Stamped before RestoreEnergy, because that call saves the record and the stamp must
            // go with the new count.
            _gameSettings->LastLifeRestoreTime = Now();
            RestoreEnergy(1);
            _timeout = Period();
        }
    }
    if (IsInfinity()) {
        _gameSettings->LastInfinityTime -= dt;
        // The frame that takes the infinite time below 0 ends it. RestoreEnergy clamps to the
        // maximum, and its save and signal let listeners see that the infinite time is over.
        if (_gameSettings->LastInfinityTime < 0.0) RestoreEnergy(1);
    }
}

// ---- queries ----

bool EnergyManager::HasEnergy() const {
    if (IsInfinity()) return true;
    const std::int32_t count = _gameSettings ? _gameSettings->CurrentCount : 0;
    return count >= _settings.EnergyPerGame;
}

bool EnergyManager::IsFull() const {
    // Without a record the count reads as 0 and the maximum as the balance's, so the two match
    // only for a maximum of 0.
    if (!_gameSettings) return _settings.MaxCount == 0;
    return _gameSettings->CurrentCount == _gameSettings->CurrentMaxCount || IsInfinity();
}

bool EnergyManager::IsInfinity() const { return _gameSettings && _gameSettings->LastInfinityTime > 0.0; }

std::int32_t EnergyManager::GetCurrentEnergy() const { return _gameSettings ? _gameSettings->CurrentCount : 0; }

std::int32_t EnergyManager::GetMaximumEnergy() const {
    return _gameSettings ? _gameSettings->CurrentMaxCount : _settings.MaxCount;
}

std::int32_t EnergyManager::NotEnoughEnergy() const {
    if (!_gameSettings) return _settings.MaxCount;
    // Subtracted in 64 bits so that extreme saved values cannot overflow. The result is negative
    // if the count is above the maximum, which RestoreTimeFor treats as nothing missing.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{_gameSettings->CurrentMaxCount} - _gameSettings->CurrentCount,
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t EnergyManager::NotEnoughEnergyPerGame() const {
    const std::int64_t count = _gameSettings ? _gameSettings->CurrentCount : 0;
    return static_cast<std::int32_t>(std::max<std::int64_t>(_settings.EnergyPerGame - count, 0));
}

float EnergyManager::TimeToRestore() const {
    // Three answers: seconds to the next life, seconds of infinite lives left, or -1 when the
    // lives are simply full. The record is read only after IsInfinity has confirmed that it
    // exists.
    if (!IsFull()) return _timeout;
    if (IsInfinity()) return static_cast<float>(_gameSettings->LastInfinityTime);
    return -1.0f;
}

float EnergyManager::GetLastInfinityTime() {
    EnsureSettingsIsLoaded();
    return _gameSettings ? static_cast<float>(_gameSettings->LastInfinityTime) : 0.0f;
}

// With a 20-minute rest time, 5 minutes left on the running period and 3 lives missing, this gives
// 300 + 1200 * 2 = 2700 seconds from now. The length of the wait comes from the countdown; the
// device clock only supplies the starting point.
std::chrono::system_clock::time_point EnergyManager::RestoreTimeFor(std::int32_t missing) const {
    const auto now = _localClock();
    if (missing <= 0) return now;
    // The first missing life comes when the running period ends.
    const double seconds = static_cast<double>(_timeout) + static_cast<double>(Period()) * (missing - 1);
    return now + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                     std::chrono::duration<double>(seconds));
}

std::chrono::system_clock::time_point EnergyManager::GetRestoreTime() const {
    return RestoreTimeFor(NotEnoughEnergy());
}

std::chrono::system_clock::time_point EnergyManager::GetRestoreTimeForOneRun() const {
    return RestoreTimeFor(NotEnoughEnergyPerGame());
}

// ---- changes ----

void EnergyManager::EnsureSettingsIsLoaded() {
    if (!_gameSettings) LoadSettings();
}

void EnergyManager::RestoreEnergy(std::int32_t count) {
    EnsureSettingsIsLoaded();
    if (!_gameSettings) return;
    RestoreEnergyLoaded(count);
    SettingsSafeSave(false);
    Announce();
}

// Needs a loaded record; it neither saves nor announces, which is left to RestoreEnergy. The sum
// is 64-bit, so a huge count cannot wrap: 4 lives plus 3 with a maximum of 5 gives 5.
void EnergyManager::RestoreEnergyLoaded(std::int64_t count) {
    if (count < 0) {
        platform::log::Debug::LogWarning("[EnergyManager] a restore of " + std::to_string(count) +
                                         " lives is ignored");
        count = 0;
    }
    const std::int64_t sum = std::int64_t{_gameSettings->CurrentCount} + count;
    if (sum >= _gameSettings->CurrentMaxCount) {
        _gameSettings->CurrentCount = _gameSettings->CurrentMaxCount;
        // At the maximum the countdown is set back to a whole period, so no old remainder is left
        // for the next missing life.
        _timeout = Period();
    } else {
        _gameSettings->CurrentCount = static_cast<std::int32_t>(sum);
    }
}

void EnergyManager::SpendEnergy() {
    EnsureSettingsIsLoaded();
    if (!_gameSettings) return;
    SpendEnergyLoaded();
    SettingsSafeSave(false);
    Announce();
}

// Infinite lives make a game free. Otherwise the count stops at 0, even when the cost is higher
// than what is left.
void EnergyManager::SpendEnergyLoaded() {
    if (IsInfinity()) return;
    _gameSettings->CurrentCount = static_cast<std::int32_t>(
        std::max<std::int64_t>(std::int64_t{_gameSettings->CurrentCount} - _settings.EnergyPerGame, 0));
}

void EnergyManager::IncreaseMaximumEnergy() {
    EnsureSettingsIsLoaded();
    if (!_gameSettings) return;
    if (_gameSettings->CurrentMaxCount == std::numeric_limits<std::int32_t>::max()) {
        platform::log::Debug::LogWarning("[EnergyManager] the lives maximum is at its limit");
    } else {
        ++_gameSettings->CurrentMaxCount;
    }
    // Raising the maximum also fills the lives, and this holds at the numeric limit too.
    _gameSettings->CurrentCount = _gameSettings->CurrentMaxCount;
    SettingsSafeSave(false);
    Announce();
}

void EnergyManager::AddInfinityEnergy(float hours) {
    if (!std::isfinite(hours) || hours < 0.0f) {
        platform::log::Debug::LogWarning("[EnergyManager] infinite lives of " + std::to_string(hours) +
                                         " hours are ignored");
        return;
    }
    EnsureSettingsIsLoaded();
    if (!_gameSettings) return;
    // The count is filled as well, so the player has full lives when the infinite time runs out.
    _gameSettings->CurrentCount = _gameSettings->CurrentMaxCount;
    // New time is added to what is left: 600 seconds remaining plus 0.5 hours gives 2400. A
    // remainder below 0 counts as 0, so it does not shorten the gift.
    _gameSettings->LastInfinityTime =
        std::max(_gameSettings->LastInfinityTime, 0.0) + static_cast<double>(hours * 3600.0f);
    _gameSettings->LastRestoreTime = Now();
    // The true flag writes the whole record even on an untrusted clock; otherwise the saved
    // infinite time would stay as it was.
    SettingsSafeSave(true);
    Announce();
}

void EnergyManager::LoadSettings() {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (!profile) return;
    const double now = Now();
    // A record already in memory is kept, so callers that want the stored one must reset it first.
    // It has to be set before the steps below, because SpendEnergy and RestoreEnergy would
    // otherwise call back into this method.
    if (!_gameSettings) {
        if (auto saved = profile->GetEnergyManagerSettings<GameSettings>()) {
            _gameSettings = *saved;
        } else {
            GameSettings fresh;
            fresh.CurrentCount = _settings.MaxCount;
            fresh.CurrentMaxCount = _settings.MaxCount;
            _gameSettings = fresh;
        }
    }
    GameSettings& record = *_gameSettings;

    // The app ended inside a level: that game is lost.
    const save::GameState last = profile->GetLastGameState();
    const save::GameState current = _gameManager ? _gameManager->GetCurrentState() : _gameState;
    // A saved state equal to the current one costs nothing, so reloading during a level is free.
    // Writing the current state afterwards keeps the next load from charging the same game again.
    if (last != current && IsInLevel(last)) {
        SpendEnergy();
        _gameState = current;
        SetLastGameState(current);
    }

    if (record.CurrentMaxCount == 0) record.CurrentMaxCount = _settings.MaxCount;

    const std::string startVersion = profile->Get<std::string>(kStartVersionKey, std::string());
    if (!startVersion.empty()) {
        if (startVersion.starts_with("1.0.") && !profile->Has(kMigratedFrom10Flag)) {
            // Runs before the next check and leaves the maximum equal to the balance's, so a
            // profile changed here does not have its count divided by ten below.
            record.CurrentMaxCount = _settings.MaxCount;
            record.CurrentCount = std::min(record.CurrentCount, record.CurrentMaxCount);
            profile->Set(kMigratedFrom10Flag, true);
        }
        // Checked once per profile: a maximum raised later by a reward is the
        // player's own, not a count of the old energy.
        if (!profile->Has(kMigratedToLifeFlag)) {
            if (record.CurrentMaxCount != _settings.MaxCount) {
                record.CurrentMaxCount = _settings.MaxCount;
                // Ten old units become one life, and a remainder above 5 adds another: 37 becomes
                // 4, while 35 becomes 3.
                const std::int32_t tens = record.CurrentCount / 10;
                record.CurrentCount = tens + (record.CurrentCount % 10 > 5 ? 1 : 0);
                profile->Set(kMigratedToLifeFlag, true);
                SettingsSafeSave(false);
            } else {
                profile->Set(kMigratedToLifeFlag, true);
            }
        }
    }

    if (record.LastInfinityTime > 0.0) {
        // A stamp later than the clock is pulled back to now, so the subtraction cannot lengthen
        // the infinite time.
        if (now < record.LastRestoreTime) record.LastRestoreTime = now;
        record.LastInfinityTime -= now - record.LastRestoreTime;
        // Moved along with the subtraction; otherwise the next load would take off the same span
        // twice.
        record.LastRestoreTime = now;
        SettingsSafeSave(false);
    } else {
        // A stamp ahead of the clock would give a negative elapsed time, so the wait starts again
        // from now.
        if (record.LastLifeRestoreTime > now) {
            record.LastLifeRestoreTime = now;
            SettingsSafeSave(false);
        }
        // With a period of 1200 seconds and 3000 elapsed, 2 lives are due and 600 seconds remain
        // on the countdown. The stamp moves by 2400 rather than to now, so the 600 seconds already
        // waited still count at the next load. If the lives become full, RestoreEnergy sets the
        // countdown to a whole period instead.
        const double period = Period();
        const double elapsed = now - record.LastLifeRestoreTime;
        const auto periods = static_cast<std::int64_t>(elapsed / period);
        _timeout = static_cast<float>(period - std::fmod(elapsed, period));
        record.LastLifeRestoreTime +=
            static_cast<double>(static_cast<std::int64_t>(Period() * static_cast<float>(periods)));
        // Saturated: the count is clamped to the maximum all the same.
        RestoreEnergy(static_cast<std::int32_t>(std::min<std::int64_t>(periods, std::numeric_limits<std::int32_t>::max())));
    }
    // The infinite branch does not pass through RestoreEnergy, so this call is what tells
    // listeners about the caught-up record there.
    Announce();
}

void EnergyManager::SettingsSafeSave(bool infinityAdded) {
    if (!_gameSettings) return;
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (!profile) return;
    std::optional<GameSettings> saved;
    // On an untrusted clock the stored record is the base, and only the count, the maximum and the
    // life stamp are copied over it. If nothing is stored yet, the whole record in memory is
    // written.
    if (!_networkTime.IsTrustedTime() && !infinityAdded) saved = profile->GetEnergyManagerSettings<GameSettings>();
    if (saved) {
        saved->CurrentCount = _gameSettings->CurrentCount;
        saved->CurrentMaxCount = _gameSettings->CurrentMaxCount;
        saved->LastLifeRestoreTime = _gameSettings->LastLifeRestoreTime;
        profile->SetEnergyManagerSettings<GameSettings>(*saved);
    } else {
        profile->SetEnergyManagerSettings<GameSettings>(*_gameSettings);
    }
    _saveManager.Save(false);
}

void EnergyManager::Announce() {
    _signalBus.Fire(EnergyCountChangedSignal{GetCurrentEnergy(), GetMaximumEnergy()});
}

void EnergyManager::SetLastGameState(save::GameState state) {
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) profile->SetLastGameState(state);
}

void EnergyManager::RunCheat(CheatEnergyCount choice) {
    EnsureSettingsIsLoaded();
    if (!_gameSettings) return;
    // Every choice starts from no lives and no infinite time. This makes Half exact (2 of 5) and
    // keeps the infinite choices from adding to time already running.
    _gameSettings->CurrentCount = 0;
    _gameSettings->LastInfinityTime = 0;
    SettingsSafeSave(false);
    Announce();
    switch (choice) {
        case CheatEnergyCount::Half: RestoreEnergy(_gameSettings->CurrentMaxCount / 2); break;
        case CheatEnergyCount::Full: RestoreEnergy(_gameSettings->CurrentMaxCount); break;
        // 0.05 hours is 180 seconds, the 3 minutes of the name; 0.5 below is 1800 seconds.
        case CheatEnergyCount::Infinity3m: AddInfinityEnergy(0.05f); break;
        case CheatEnergyCount::Infinity30m: AddInfinityEnergy(0.5f); break;
        case CheatEnergyCount::None: break;
    }
}

void EnergyManager::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (!signal) return;
    if (IsInLevel(signal->OldGameState) && LeavesLevel(signal->NewGameState)) {
        EnsureSettingsIsLoaded();
        // Checked before the spending, while the count still shows full. Tick does not run the
        // countdown at full lives, so it has to be started here.
        if (_gameSettings && _gameSettings->CurrentCount == _gameSettings->CurrentMaxCount && !IsInfinity()) {
            // The next life comes one period after this loss.
            _gameSettings->LastLifeRestoreTime = Now();
            _timeout = Period();
        }
        SpendEnergy();
    }
    _gameState = signal->NewGameState;
    // Before initialisation the stored state may still be the one left by the last session.
    // Overwriting it would hide an unfinished level from LoadSettings.
    if (_initialized) {
        SetLastGameState(_gameState);
        _saveManager.Save(false);
    }
}

// The reset makes LoadSettings read the storage again. With no active profile the record stays
// empty.
void EnergyManager::OnSaveReload() {
    _gameSettings.reset();
    LoadSettings();
}

void EnergyManager::OnApplicationPause(const app::ApplicationPauseSignal& signal) {
    if (!signal.Flag || !_gameSettings) return;
    // Tick counts the infinite time only while frames run. The stamp marks where it stopped, so a
    // later load subtracts from this moment on.
    if (IsInfinity()) _gameSettings->LastRestoreTime = Now();
    SettingsSafeSave(false);
}

void EnergyManager::OnNetworkTimeReloaded() {
    _gameSettings.reset();
    LoadSettings();
    // Set after the load, which has by then compared the stored game state with the current one.
    _initialized = true;
}

}  // namespace meta
