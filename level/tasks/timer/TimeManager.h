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
// - The warning loop "Other/red_time" plays while the time is below the
//   silver threshold; time up stops it and plays "Other/end_time".
// - On GameOver and Victory it reports the level's result: the difficulty
//   record first, then the achievement, then the analytics event.
// Seconds are rounded to the nearest whole number, halves to even.

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "fx/audio/PlayableAudioRef.h"
#include "level/tasks/difficulty/DifficultyManager.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/timer/TimeRestoreSettings.h"
#include "core/runtime/GameVersion.h"
#include "meta/rewards/challenge/IChallengeManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "save/ISaveManager.h"

#include <memory>
#include <string>

namespace platform::signals {
class SignalBus;
}
namespace platform::engine {
class Time;
}
namespace analytics {
class AnalyticsGlobalContext;
class AnalyticsLevelContext;
class IGameAnalyticsGroup;
}  // namespace analytics
namespace app {
struct GameStateChangedSignal;
}
namespace fx {
class AudioManager;
class IAudioLoader;
class PlayableAudio;
}  // namespace fx
namespace meta {
class IChestManager;
class IEventManager;
class IEvent;
struct StartBonusSignal;
}  // namespace meta
namespace online {
class IRemoteSettingsManager;
}

namespace level {

class GoalManager;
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
                                        Settings*, TimeRestoreSettings*, DifficultyManager*, GoalManager*,
                                        analytics::IGameAnalyticsGroup*, analytics::AnalyticsGlobalContext*,
                                        analytics::AnalyticsLevelContext*, meta::IEventManager*, meta::IChestManager*,
                                        online::IRemoteSettingsManager*, fx::AudioManager*, fx::IAudioLoader*,
                                        meta::IChallengeManager*, core::GameVersion*>;
    // Everything after the designer records is optional: without analytics
    // nothing is reported (the difficulty record still is), without the audio
    // loader nothing plays, without the goal manager the reported coins are 0.
    TimeManager(platform::signals::SignalBus& signalBus, LevelSettingsManager& levelSettingsManager,
                ResourceManager& resourceManager, save::ISaveManager* saveManager, app::IGameStateSource* gameManager,
                app::GamePauseManager* gamePauseManager, Settings* settings, TimeRestoreSettings* timeRestoreSettings,
                DifficultyManager* difficultyManager = nullptr, GoalManager* goalManager = nullptr,
                analytics::IGameAnalyticsGroup* analyticsSystems = nullptr,
                analytics::AnalyticsGlobalContext* analyticsGlobalContext = nullptr,
                analytics::AnalyticsLevelContext* analyticsLevelContext = nullptr,
                meta::IEventManager* eventManager = nullptr, meta::IChestManager* chestManager = nullptr,
                online::IRemoteSettingsManager* remoteSettingsManager = nullptr,
                fx::AudioManager* audioManager = nullptr, fx::IAudioLoader* audioLoader = nullptr,
                meta::IChallengeManager* challengeManager = nullptr, core::GameVersion* gameVersion = nullptr);
    ~TimeManager() override;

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
    // The win-chest stars (0 to 3): the non-meta stock plus the rest time,
    // less each star's capacity in turn, while it stays 0 or more.
    int GetWinStarsCount(int level) const;

    void IncreaseTime(float seconds);
    void IncreaseTime(EResourceType resourceType);
    void DecreaseTime(float seconds);
    void SetTime(float seconds);
    void SetTimeToZero();
    void IncreasePlatformTime(float seconds) { _platformTime += seconds; }
    void IncreaseEmittedTime(int seconds) { _emittedTime += static_cast<float>(seconds); }

    // A challenge level's time comes from the challenge script when it
    // answers; otherwise this default rule applies.
    // Full time of a challenge level without a scripted time: x1.1 below
    // serial 6, x1.05 up to 10, and every fifth one shorter.
    static float ChallengeFullTime(int challengeTime, int serialNumber, float challengeLevelDecrease);

    float GetTime() const { return _time; }
    float GetGoldTime() const { return _goldTime; }
    float GetSilverTime() const { return _silverTime; }

private:
    void OnLevelSettingsInitialized();
    void OnTimerStop(const LevelTimerStopSignal& signal);
    void OnStartBonusSignal(const meta::StartBonusSignal& signal);
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    void ReportLost();
    void ReportWon();
    void RestoreThresholds();
    void StopWarningLoop();
    save::ELevelType LevelType() const;
    const meta::IEvent* FindEvent() const;
    bool HasEventKind(bool (*test)(const meta::IEvent&)) const;
    std::string EventConfig() const;
    int Hard() const;
    int TimeAssist() const;
    int Coins(int hard) const;
    int StockCount(EResourceType type) const;
    int CurrentSpentProgress() const;

    // The loaded clips; shared with the loader's callbacks so a late answer
    // after the timer is gone writes nowhere.
    struct Clips {
        platform::audio::AudioClipPtr SilverTimeout;
        platform::audio::AudioClipPtr Timeout;
    };

    platform::signals::SignalBus& _signalBus;
    LevelSettingsManager& _levelSettingsManager;
    ResourceManager& _resourceManager;
    save::ISaveManager* _saveManager;
    app::IGameStateSource* _gameManager;
    app::GamePauseManager* _gamePauseManager;
    DifficultyManager* _difficultyManager;
    GoalManager* _goalManager;
    analytics::IGameAnalyticsGroup* _analyticsSystems;
    analytics::AnalyticsGlobalContext* _analyticsGlobalContext;
    analytics::AnalyticsLevelContext* _analyticsLevelContext;
    meta::IEventManager* _eventManager;
    meta::IChestManager* _chestManager;
    online::IRemoteSettingsManager* _remoteSettingsManager;
    fx::AudioManager* _audioManager;
    meta::IChallengeManager* _challengeManager;
    // The challenge level numbers are counted per major version.
    std::string _majorVersion;
    std::shared_ptr<Clips> _clips = std::make_shared<Clips>();
    fx::PlayableAudioRef _playableAudio;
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
    bool _bonusFirstUsed = false;
    float _bonusFirstApplied = 0.0f;
    int _bonusFirstAppliedCloseness = 0;
    bool _subscribed = false;
    bool _bonusSubscribed = false;
};

}  // namespace level
