#pragma once
// The older lives counter, kept beside EnergyManager: its own count in the
// profile ("count_life"), a restore time ("last_time", server-clock
// seconds; while infinite, the end of the infinite time) and the shared last
// game state. States Full, NotFull (a countdown to the next life) and
// Infinity (a countdown of the infinite time).
//
// Protocol: project-wide; nothing in the game sends it signals or calls it.
// Initialize loads it when the server clock has loaded (catch-up: whole
// periods become lives; a saved state inside a level costs one), Tick runs
// the countdown with the frame time, each change stores the count, the last
// game state and the restore time and fires LifesChangedSignal (the count,
// or 2147483647 while infinite). It follows the game states only in the
// access type Lifes: leaving Gameplay for Menu, LevelLoading or GameOver
// costs one life.

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "save/ISaveManager.h"
#include "save/enums/EGameAccessType.h"

#include <cstdint>

namespace platform::signals {
class SignalBus;
}
namespace online {
class NetworkTimeManager;
}

namespace meta {

struct LifesChangedSignal {
    std::int32_t Count = 0;
};
struct LifesCallbackSignal {};

class LifesManager final : public platform::di::IInitializable,
                           public platform::di::ITickable,
                           public platform::di::IDisposable {
public:
    enum class ELifeState : int { Full = 0, NotFull = 1, Infinity = 2 };

    struct Settings {
        std::int32_t MaxLifesCount = 5;
        float MinuteRestoreOneLife = 20;
    };

    using Interfaces =
        platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, save::ISaveManager&, Settings,
                                        online::NetworkTimeManager&, app::IGameStateSource*>;
    // Throws std::invalid_argument for a restore time of 0 or less.
    LifesManager(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager, Settings settings,
                 online::NetworkTimeManager& networkTime, app::IGameStateSource* gameManager = nullptr);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void LoseLife();
    void AddInfinityLifeHours(float hours);
    void IncrementCountLife();
    void RestoreLife();
    void SetCurrentLifesCount(std::int32_t count);
    void Load();

    bool IsLifes() const { return _count > 0; }
    bool IsFull() const { return _state != ELifeState::NotFull; }
    bool IsInfinity() const { return _state == ELifeState::Infinity; }
    std::int32_t NotEnoughLife() const { return _settings.MaxLifesCount - _count; }
    bool IsInitialized() const { return _initialized; }
    std::int32_t CurrentLifesCount() const { return _count; }
    ELifeState State() const { return _state; }
    // Seconds to the next life or of infinite time left; -1 when none.
    float CurrentLastTime() const { return _currentLastTime; }
    // Which access type the game plays (its game-access signal in the game).
    void SetAccessType(save::EGameAccessType type) { _accessType = type; }

private:
    float Period() const { return _settings.MinuteRestoreOneLife * 60.0f; }
    double Now() const;
    void Store();
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnNetworkTimeReloaded();

    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    Settings _settings;
    online::NetworkTimeManager& _networkTime;
    app::IGameStateSource* _gameManager;
    save::EGameAccessType _accessType = save::EGameAccessType::Lifes;
    ELifeState _state = ELifeState::Full;
    std::int32_t _count = 0;
    float _currentLastTime = -1;
    double _restoreTime = 0;
    save::GameState _lastState = save::GameState::Empty;
    bool _initialized = false;
    bool _subscribed = false;
};

}  // namespace meta
