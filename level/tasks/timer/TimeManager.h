#pragma once
// The level timer. The level start fixes the full time (the settings' entry
// at the time-assist step, never less than at the level's last start; the
// challenge rules on challenge levels) and the thresholds below it; Tick
// counts the remaining time down in Gameplay while not paused and not
// stopped. A time of 5000 seconds or more means no limit.
//
// Protocol:
// - Initialize subscribes and starts the level at once when the settings are
//   already there; Dispose unsubscribes.
// - Silver and gold warnings test the time before the frame, the time-out the
//   time after it. The time is up once the remaining time reaches the hidden
//   threshold (a frame that lands exactly on it times out too).
// - Added time above a crossed threshold re-arms that threshold.
// Seconds are rounded to the nearest whole number, halves to even.

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/difficulty/DifficultyManager.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/timer/TimeRestoreSettings.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "save/ISaveManager.h"

namespace platform::signals {
class SignalBus;
}
namespace platform::engine {
class Time;
}

namespace level {

struct LevelSettingsInitializedSignal;
struct LevelTimerStopSignal;

class TimeManager : public platform::di::ITickable,
                    public platform::di::IInitializable,
                    public platform::di::IDisposable {
public:
    static constexpr int StaticTimeMaxValue = 9999;

    struct Settings {
        float ChallengeLevelDecrease = 15.0f;
        float MaxPlatrformEmitTimeInPercent = 0.2f;
    };

    using Interfaces =
        platform::di::Interfaces<platform::di::ITickable, platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, LevelSettingsManager&, ResourceManager&,
                                        save::ISaveManager*, app::IGameStateSource*, app::GamePauseManager*,
                                        Settings*, TimeRestoreSettings*, DifficultyManager*>;
    TimeManager(platform::signals::SignalBus& signalBus, LevelSettingsManager& levelSettingsManager,
                ResourceManager& resourceManager, save::ISaveManager* saveManager, app::IGameStateSource* gameManager,
                app::GamePauseManager* gamePauseManager, Settings* settings, TimeRestoreSettings* timeRestoreSettings,
                DifficultyManager* difficultyManager = nullptr);

    void Tick() override;
    void Initialize() override;
    void Dispose() override;

    bool IsInitialized() const { return _initialized; }
    float GetFullTime() const { return _fullTime; }
    int GetRestTime() const;
    int GetRestTimeWithResources() const;
    int GetRestTimeToStar() const;
    int GetRestTimeToStarWithResources() const;
    int GetStarCountWithResources() const;
    bool IsStarWithResources() const;
    bool IsStar() const;
    int GetStars() const;
    float GetProgress() const;
    float GetGoldRelativePosition() const;
    float GetSilverRelativePosition() const;
    int GetUserTime() const { return static_cast<int>(_userTime); }
    int GetPlatformTime() const { return static_cast<int>(_platformTime); }
    double GetLevelRealTime() const { return _realTime; }
    int GetPredictedTimeAssist() const { return 0; }
    float GetResourcePriceInTime(EResourceType resourceType) const;
    float GetPredictionRestoreTime(EResourceType resourceType) const;
    bool IsEmitTimeLimitReached(bool isAbTest) const;

    void IncreaseTime(float seconds);
    void IncreaseTime(EResourceType resourceType);
    void DecreaseTime(float seconds);
    void SetTime(float seconds);
    void SetTimeToZero();
    void IncreasePlatformTime(float seconds) { _platformTime += seconds; }
    void IncreaseEmittedTime(int seconds) { _emittedTime += static_cast<float>(seconds); }

    // Full time of a challenge level without a scripted time: x1.1 below
    // serial 6, x1.05 up to 10, and every fifth one shorter.
    static float ChallengeFullTime(int challengeTime, int serialNumber, float challengeLevelDecrease);

    float GetTime() const { return _time; }
    float GetGoldTime() const { return _goldTime; }
    float GetSilverTime() const { return _silverTime; }

private:
    void OnLevelSettingsInitialized();
    void OnTimerStop(const LevelTimerStopSignal& signal);
    void RestoreThresholds();

    platform::signals::SignalBus& _signalBus;
    LevelSettingsManager& _levelSettingsManager;
    ResourceManager& _resourceManager;
    save::ISaveManager* _saveManager;
    app::IGameStateSource* _gameManager;
    app::GamePauseManager* _gamePauseManager;
    DifficultyManager* _difficultyManager;
    Settings _settings;
    TimeRestoreSettings _timeRestoreSettings;
    float _goldStarRelativePosition = 0.4f;
    float _hiddenTime;
    int _currentLevel = 0;
    float _emittedTime = 0.0f;
    bool _failBronzeTime = false;
    bool _failGoldTime = false;
    bool _failThirtySecondTime = false;
    float _fullTime = 0.0f;
    float _goldTime = 0.0f;
    bool _initialized = false;
    bool _isStop = false;
    float _platformTime = 0.0f;
    double _realTime = 0.0;
    float _silverTime = 0.0f;
    float _time = 0.0f;
    float _userTime = 0.0f;
    bool _subscribed = false;
};

}  // namespace level
