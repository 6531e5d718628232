#pragma once
// The player's lives: the count and its maximum, one life back per rest
// time on the server clock, infinite lives for a span of hours, and the
// spending that follows the game states.
//
// Protocol: one project-wide instance. The container calls Initialize, Tick
// each frame and Dispose. The record is loaded on start when the server
// clock is trusted, after every synchronisation (NetworkTimeReloadedSignal),
// after a save reload and by any change that needs it; the load catches up
// the lives on the clock and announces them (EnergyCountChangedSignal).
// Every change writes the record by the safe save: while the clock is
// untrusted the saved infinite time and its reference time do not move,
// unless infinite time was just added. The last game state is written only
// once the manager is initialised (the record loaded after a
// synchronisation); a saved state inside a level costs one game's lives at
// the next load.

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "devtools/ICheatSystem.h"
#include "meta/economy/IEnergyManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "save/ISaveManager.h"
#include "save/NeighbourSignals.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform::signals {
class SignalBus;
}
namespace online {
class NetworkTimeManager;
}

namespace meta {

using save::EnergyCountChangedSignal;

enum class CheatEnergyCount : int { None = 0, Half = 1, Full = 2, Infinity3m = 3, Infinity30m = 4 };

class EnergyManager final : public IEnergyManager,
                            public platform::di::IInitializable,
                            public platform::di::ITickable,
                            public platform::di::IDisposable {
public:
    // The designer's lives balance.
    struct BalanceSettings {
        std::int32_t EnergyPerGame = 1;
        std::int32_t MaxCount = 5;
        // Minutes to regenerate one life; above 0.
        float RestTime = 20;
        float GetRestTimeInSeconds() const { return RestTime * 60.0f; }
    };

    // The saved lives record.
    struct GameSettings {
        std::int32_t CurrentCount = 5;
        std::int32_t CurrentMaxCount = 5;
        double LastInfinityTime = 0;
        double LastRestoreTime = 0;
        double LastLifeRestoreTime = 0;
    };

    static constexpr const char* kCheatId = "lifes_switch";
    static constexpr const char* kCheatTextKey = "ui.windows.dev_menu.cheat.lifes.switch";

    // Throws std::invalid_argument for a balance the catch-up cannot run on
    // (a rest time of 0, below 0 or not finite; a negative maximum or cost).
    static void Validate(const BalanceSettings& settings);

    using Interfaces = platform::di::Interfaces<IEnergyManager, platform::di::IInitializable, platform::di::ITickable,
                                                platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, save::ISaveManager&, BalanceSettings,
                                        online::NetworkTimeManager&, app::IGameStateSource*, devtools::ICheatSystem*,
                                        platform::di::Id<"EnergyIcon", std::string*>>;
    EnergyManager(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager, BalanceSettings settings,
                  online::NetworkTimeManager& networkTime, app::IGameStateSource* gameManager = nullptr,
                  devtools::ICheatSystem* cheatSystem = nullptr, std::string* energyIcon = nullptr);
    ~EnergyManager() override;
    EnergyManager(const EnergyManager&) = delete;
    EnergyManager& operator=(const EnergyManager&) = delete;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    // ---- queries (none loads the record) ----
    bool HasEnergy() const;
    bool IsFull() const override;
    bool IsInfinity() const override;
    std::int32_t GetCurrentEnergy() const override;
    std::int32_t GetMaximumEnergy() const override;
    std::int32_t NotEnoughEnergy() const override;
    std::int32_t NotEnoughEnergyPerGame() const;
    std::int32_t EnergyPerGame() const override { return _settings.EnergyPerGame; }
    const std::string& EnergyIcon() const override { return _energyIcon; }
    float TimeToRestore() const override;
    // Loads the record first.
    float GetLastInfinityTime();
    // Local date and time when the lives are full / when one level can be
    // started: the running period's remainder for the first missing life,
    // whole periods for the others.
    std::chrono::system_clock::time_point GetRestoreTime() const;
    std::chrono::system_clock::time_point GetRestoreTimeForOneRun() const;

    // ---- changes (each loads the record first, saves it, announces) ----
    void RestoreEnergy(std::int32_t count) override;
    void SpendEnergy();
    void IncreaseMaximumEnergy() override;
    void AddInfinityEnergy(float hours) override;
    void EnsureSettingsIsLoaded();

    bool IsInitialized() const { return _initialized; }
    const std::optional<GameSettings>& Record() const { return _gameSettings; }
    const BalanceSettings& Balance() const { return _settings; }
    // Tests: the device's local clock for GetRestoreTime.
    void SetLocalClock(std::function<std::chrono::system_clock::time_point()> clock) {
        _localClock = std::move(clock);
    }

private:
    void LoadSettings();
    void SettingsSafeSave(bool infinityAdded);
    void Announce();
    double Now() const;
    float Period() const { return _settings.GetRestTimeInSeconds(); }
    std::chrono::system_clock::time_point RestoreTimeFor(std::int32_t missing) const;
    void RestoreEnergyLoaded(std::int64_t count);
    void SpendEnergyLoaded();
    void RunCheat(CheatEnergyCount choice);
    void SetLastGameState(save::GameState state);

    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnSaveReload();
    void OnApplicationPause(const app::ApplicationPauseSignal& signal);
    void OnNetworkTimeReloaded();

    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    BalanceSettings _settings;
    online::NetworkTimeManager& _networkTime;
    app::IGameStateSource* _gameManager;
    devtools::ICheatSystem* _cheatSystem;
    std::optional<GameSettings> _gameSettings;
    bool _initialized = false;
    bool _subscribed = false;
    save::GameState _gameState = save::GameState::Empty;
    float _timeout = 0;
    std::string _energyIcon = "energy";
    std::function<std::chrono::system_clock::time_point()> _localClock;
};

}  // namespace meta
