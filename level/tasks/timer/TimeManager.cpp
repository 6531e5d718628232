/*
 * Runs a level's countdown and derives the star rating, the time signals and the warning sounds
 * from it. A level start computes the full time and both thresholds and clears the three fail
 * flags. Tick then lowers the remaining time and sets each flag once as its threshold is crossed.
 * Time grants raise the same remaining time and go through RestoreThresholds, which clears flags
 * again. The star getters read either those flags or the remaining time plus the value of the
 * stocked resources, so the two kinds can differ until the next Tick.
 */
#include "level/tasks/timer/TimeManager.h"

#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/IAudioLoader.h"
#include "core/runtime/GameVersion.h"
#include "meta/rewards/challenge/IChallengeManager.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/records/ResourceDescription.h"
#include "level/tasks/timer/LeveltimeSettingsJson.h"
#include "level/tasks/timer/TimerSignals.h"
#include "meta/economy/BonusSignals.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace level {

namespace {
constexpr float kNoLimit = 5000.0f;
// With the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Round(double value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

// Null designer records fall back to their default values, and given ones are copied. _hiddenTime
// reads _timeRestoreSettings, so that member must stay declared before it: members are initialised
// in declaration order, not in the order of this list.
TimeManager::TimeManager(platform::signals::SignalBus& signalBus, LevelSettingsManager& levelSettingsManager,
                         ResourceManager& resourceManager, save::ISaveManager* saveManager,
                         app::IGameStateSource* gameManager, app::GamePauseManager* gamePauseManager,
                         Settings* settings, TimeRestoreSettings* timeRestoreSettings,
                         DifficultyManager* difficultyManager, GoalManager* goalManager,
                         analytics::IGameAnalyticsGroup* analyticsSystems,
                         analytics::AnalyticsGlobalContext* analyticsGlobalContext,
                         analytics::AnalyticsLevelContext* analyticsLevelContext, meta::IEventManager* eventManager,
                         meta::IChestManager* chestManager, online::IRemoteSettingsManager* remoteSettingsManager,
                         fx::AudioManager* audioManager, fx::IAudioLoader* audioLoader,
                         meta::IChallengeManager* challengeManager, core::GameVersion* gameVersion)
    : _signalBus(signalBus),
      _levelSettingsManager(levelSettingsManager),
      _resourceManager(resourceManager),
      _saveManager(saveManager),
      _gameManager(gameManager),
      _gamePauseManager(gamePauseManager),
      _difficultyManager(difficultyManager),
      _goalManager(goalManager),
      _analyticsSystems(analyticsSystems),
      _analyticsGlobalContext(analyticsGlobalContext),
      _analyticsLevelContext(analyticsLevelContext),
      _eventManager(eventManager),
      _chestManager(chestManager),
      _remoteSettingsManager(remoteSettingsManager),
      _audioManager(audioManager),
      _challengeManager(challengeManager),
      _majorVersion(gameVersion != nullptr ? gameVersion->MajorVersion() : std::string()),
      _settings(settings ? *settings : Settings{}),
      _timeRestoreSettings(timeRestoreSettings ? *timeRestoreSettings : TimeRestoreSettings{}),
      _hiddenTime(_timeRestoreSettings.HiddenTime) {
    if (audioLoader == nullptr) return;
    std::weak_ptr<Clips> clips = _clips;
    audioLoader->LoadAudioClipAsync("Other/red_time", [clips](platform::audio::AudioClipPtr clip) {
        if (auto alive = clips.lock()) alive->SilverTimeout = clip;
    });
    audioLoader->LoadAudioClipAsync("Other/end_time", [clips](platform::audio::AudioClipPtr clip) {
        if (auto alive = clips.lock()) alive->Timeout = clip;
    });
}

TimeManager::~TimeManager() = default;

void TimeManager::Initialize() {
    _signalBus.Subscribe<LevelSettingsInitializedSignal>(this, &TimeManager::OnLevelSettingsInitialized);
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &TimeManager::OnGameStateChanged);
    _signalBus.Subscribe<LevelTimerStopSignal>(this, &TimeManager::OnTimerStop);
    // Declared by the bonus system; a level context without bonuses has none.
    _bonusSubscribed = _signalBus.IsDeclared<meta::StartBonusSignal>();
    if (_bonusSubscribed) _signalBus.Subscribe<meta::StartBonusSignal>(this, &TimeManager::OnStartBonusSignal);
    // Set before the level start below, which can throw: Dispose then still removes the
    // subscriptions.
    _subscribed = true;
    // Covers settings that were ready before the subscription above existed. Later ones arrive
    // through the signal.
    if (_levelSettingsManager.IsInitialized()) OnLevelSettingsInitialized();
}

// Does nothing without a prior Initialize, and nothing on a second call. The bonus handler is
// removed only if it was added.
void TimeManager::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<LevelSettingsInitializedSignal>(this, &TimeManager::OnLevelSettingsInitialized);
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &TimeManager::OnGameStateChanged);
    _signalBus.TryUnsubscribe<LevelTimerStopSignal>(this, &TimeManager::OnTimerStop);
    if (_bonusSubscribed) _signalBus.TryUnsubscribe<meta::StartBonusSignal>(this, &TimeManager::OnStartBonusSignal);
    _bonusSubscribed = false;
    StopWarningLoop();
}

// Clearing the handle matters as much as stopping the sound: Tick starts the loop only while the
// handle is null, so a later warning can play again.
void TimeManager::StopWarningLoop() {
    if (_playableAudio == nullptr) return;
    if (_audioManager != nullptr) _audioManager->Stop(_playableAudio);
    _playableAudio = nullptr;
}

// Records only the first bonus, as the share of the full time already used: 90 of 120 seconds left
// gives 0.25. Time granted beyond the full time would make it negative, hence the clamp to 0.
void TimeManager::OnStartBonusSignal(const meta::StartBonusSignal&) {
    if (_bonusFirstUsed) return;
    _bonusFirstUsed = true;
    _bonusFirstApplied = _fullTime > 0.0f ? std::max(0.0f, 1.0f - _time / _fullTime) : 0.0f;
    _bonusFirstAppliedCloseness = CurrentSpentProgress();
}

float TimeManager::ChallengeFullTime(int challengeTime, int serialNumber, float challengeLevelDecrease) {
    float fullTime = static_cast<float>(challengeTime);
    if (serialNumber < 6) fullTime *= 1.1f;
    else if (serialNumber <= 10) fullTime *= 1.05f;
    // The cut is capped at a tenth of the unscaled time. With 100 seconds, serial 5 and a decrease
    // of 15, the time is 110 - 10 = 100; with 200 seconds and serial 20 it is 200 - 15 = 185.
    if (serialNumber % 5 == 0) fullTime -= std::min(challengeLevelDecrease, static_cast<float>(challengeTime) * 0.1f);
    return fullTime;
}

void TimeManager::OnLevelSettingsInitialized() {
    const LevelSettings& settings = _levelSettingsManager.GetLevelSettings();
    const int level = _levelSettingsManager.GetCurrentLevel();
    // Without the difficulty assist bound the first entry is the level time.
    int assist = 0;
    if (_difficultyManager) {
        _difficultyManager->EnsureDifficultySettingsInitialized(level);
        assist = _difficultyManager->GetTimeAssist(level);
    }
    _fullTime = static_cast<float>(DifficultyManager::GetTimeWithAssist(settings.FullTime, assist));
    save::ISaveStorage* profile = _saveManager ? _saveManager->GetActiveStorage() : nullptr;
    if (profile) {
        const auto last = profile->GetLastLeveltimeSettings<LeveltimeSettings>();
        // Only a record of this same level counts: 130 seconds stored against 120 computed keeps
        // 130. The value is stored before the challenge rule below runs, so a challenge time never
        // enters this record.
        if (last.Level == level) _fullTime = std::max(_fullTime, last.Time);
        profile->SetLastLeveltimeSettings(LeveltimeSettings{level, _fullTime});
    }
    // Both thresholds stay a second or more below the full time. A 120-second level gets 30 and
    // 31; a 20-second level gets 19 for both, so it drops from three stars straight to one.
    _silverTime = std::min(_fullTime - 1.0f, 30.0f);
    _goldTime = std::min(_fullTime - 1.0f, 31.0f);
    if (profile && profile->GetTypeLevel() == save::ELevelType::Random) {
        const int serial = profile->GetChallengeLevelSerialNumber(_majorVersion);
        const meta::ChallengeTimeResult scripted =
            _challengeManager != nullptr
                ? _challengeManager->GetChallengeTime(static_cast<float>(settings.ChallengeTime), serial)
                : meta::ChallengeTimeResult{};
        if (scripted.Success) {
            _fullTime = scripted.Time;
        } else {
            _fullTime = ChallengeFullTime(settings.ChallengeTime, serial, _settings.ChallengeLevelDecrease);
            core::LogSystem::Error("[ChallengeManager] ChallengeTime set by default");
        }
        // The challenge rule replaced the full time, so the thresholds taken from the old one must
        // be computed again.
        _silverTime = std::min(_fullTime - 1.0f, 30.0f);
        _goldTime = std::min(_fullTime - 1.0f, 31.0f);
    }
    _failBronzeTime = _failGoldTime = _failThirtySecondTime = false;
    _time = _fullTime;
    _realTime = 0.0;
    _currentLevel = level;
    // Starts at the full time and grows with grants given in seconds; time from resources is not
    // added to it.
    _userTime = _fullTime;
    _initialized = true;
    if (!(_goldTime < _fullTime)) throw std::logic_error("Wrong time settings for level " + std::to_string(level));
    // Fired last, so listeners find the full time, thresholds and flags of the new level already
    // in place.
    _signalBus.Fire(TimeManagerInitializedSignal{});
}

void TimeManager::OnTimerStop(const LevelTimerStopSignal& signal) { _isStop = signal.IsStop; }

void TimeManager::Tick() {
    // Once the time is at or below the hidden threshold, nothing more happens here until a grant
    // lifts it above again.
    if (_isStop || !(_time > _hiddenTime)) return;
    if (_gamePauseManager && _gamePauseManager->IsPaused()) return;
    if (!_gameManager || _gameManager->GetCurrentState() != save::GameState::Gameplay) return;
    const float before = _time;
    // An unlimited level leaves before the subtraction, so neither the remaining time nor
    // _realTime moves.
    if (before >= kNoLimit) return;
    const float dt = platform::engine::Time::deltaTime();
    _time = before - dt;
    _realTime += dt;
    // With a threshold of 30, a frame going from 30.01 to 29.99 stays silent and the next frame
    // fires. The flag limits the signal to one per crossing. Silver is tested before gold, so its
    // signal comes first when both fall in one frame.
    if (before < _silverTime && !_failThirtySecondTime) {
        _failThirtySecondTime = true;
        _signalBus.Fire(ThirtySecondTimeoutSignal{});
    }
    if (before < _goldTime && !_failGoldTime) {
        _failGoldTime = true;
        _signalBus.Fire(GoldTimeoutSignal{});
    }
    // Landing exactly on the threshold is time up: the next tick would not run.
    if (_time <= _hiddenTime && !_failBronzeTime) {
        // Set before the signal: a listener may grant time at once.
        _failBronzeTime = true;
        _signalBus.Fire(TimeoutSignal{});
        StopWarningLoop();
        if (_audioManager != nullptr) {
            _audioManager->Play(_clips->Timeout, fx::AudioManager::EPlayMode::Single, -1.0f, false,
                                fx::AudioManager::EMixer::Sound, true);
        }
    }
    // The test of the reduced time keeps the loop from starting again in the frame that just ran
    // out and stopped it.
    if (_time > _hiddenTime && before < _silverTime && _playableAudio == nullptr && _audioManager != nullptr) {
        _playableAudio = _audioManager->Play(_clips->SilverTimeout, fx::AudioManager::EPlayMode::Loop, -1.0f, false,
                                             fx::AudioManager::EMixer::Sound, true);
    }
}

// The last frame can take the time slightly below zero, which reads as 0 here. An unlimited time
// reads as StaticTimeMaxValue.
int TimeManager::GetRestTime() const {
    if (_time > kNoLimit) return StaticTimeMaxValue;
    if (_time < 0.0f) return 0;
    return Round(_time);
}

// Values each stocked resource at its price in seconds: 10 seconds left and three resources at 2
// seconds each give 16. The sum is kept as a double and rounded once at the end.
int TimeManager::GetRestTimeWithResources() const {
    if (_time > kNoLimit) return StaticTimeMaxValue;
    double total = _time;
    for (const auto& stack : _resourceManager.GetStack()) {
        total += static_cast<double>(stack.ResourceCount) * GetResourcePriceInTime(stack.ResourceType);
    }
    if (total <= 0.0) total = std::min(_fullTime, 0.0f);
    return Round(total);
}

// Negative once the gold threshold is passed: 20 seconds left against 31 gives -11.
int TimeManager::GetRestTimeToStar() const {
    if (_time > kNoLimit) return StaticTimeMaxValue;
    return Round(_time - _goldTime);
}

int TimeManager::GetRestTimeToStarWithResources() const {
    if (_time > kNoLimit) return StaticTimeMaxValue;
    return Round(GetRestTimeWithResources() - _goldTime);
}

int TimeManager::GetStarCountWithResources() const {
    const int rest = GetRestTimeWithResources();
    // The rest is a whole number here, so this catches 5000 and above, including
    // StaticTimeMaxValue. Below that the comparisons are strict: with thresholds 31 and 30, a rest
    // of 32 gives three stars, 31 gives two and 30 gives one.
    if (rest > 4999) return 0;
    if (rest > _goldTime) return 3;
    if (rest > _silverTime) return 2;
    return 1;
}

// Must agree with the three-star case of GetStarCountWithResources; change both together.
bool TimeManager::IsStarWithResources() const {
    const int rest = GetRestTimeWithResources();
    return rest <= 4999 && rest > _goldTime;
}

bool TimeManager::IsStar() const { return _time < kNoLimit && !_failGoldTime; }

int TimeManager::GetStars() const {
    // The silver flag is tested first because the gold flag is normally set as well by then, and
    // the lower rating has to win.
    if (_failThirtySecondTime) return 1;
    if (_failGoldTime) return 2;
    return 3;
}

// Time granted beyond the full time gives 0 rather than a negative progress. There is no upper
// clamp.
float TimeManager::GetProgress() const {
    if (_fullTime == 0.0f) return 0.0f;
    return std::max(0.0f, 1.0f - _time / _fullTime);
}

// Positions on a bar that fills from 0 to 1, valid once a level start has set the full time. For
// 120 seconds and a gold time of 31, gold sits at about 0.74 and silver at about 0.87, halfway
// from gold to the end.
float TimeManager::GetGoldRelativePosition() const { return 1.0f - _goldTime / _fullTime; }
float TimeManager::GetSilverRelativePosition() const { return 1.0f - 0.5f * _goldTime / _fullTime; }

// The first matching pair wins if a type is listed twice; an unlisted type costs the default time.
float TimeManager::GetResourcePriceInTime(EResourceType resourceType) const {
    for (const auto& pair : _timeRestoreSettings.ResourceTimePairs) {
        if (pair.Type == resourceType) return pair.Time;
    }
    return _timeRestoreSettings.defaultTime;
}

float TimeManager::GetPredictionRestoreTime(EResourceType resourceType) const {
    return GetResourcePriceInTime(resourceType) / _fullTime;
}

bool TimeManager::IsEmitTimeLimitReached(bool isAbTest) const {
    if (!isAbTest) return _emittedTime > 0.0f;
    // The setting is used as a fraction, and the limit is rounded to whole tens: 0.2 of 120
    // seconds is 24, giving 20, while 0.2 of 130 is 26, giving 30.
    return _emittedTime >= static_cast<float>(Round(_settings.MaxPlatrformEmitTimeInPercent * _fullTime / 10.0f) * 10);
}

void TimeManager::RestoreThresholds() {
    if (_failGoldTime && _time > _goldTime) {
        _signalBus.Fire(GoldTimeRestoreSignal{});
        _failGoldTime = false;
    }
    if (_failThirtySecondTime && _time > _silverTime) {
        _signalBus.Fire(ThirtySecondTimeRestoreSignal{});
        _failThirtySecondTime = false;
    }
    if (_failBronzeTime && _time > _hiddenTime) {
        _signalBus.Fire(BronzeTimeRestoreSignal{});
        _failBronzeTime = false;
    }
}

void TimeManager::IncreaseTime(float seconds) {
    _userTime += seconds;
    // A remainder below zero is dropped first, so the grant counts in full: from -0.02, five
    // seconds give exactly 5. The result may exceed the full time.
    if (_time < 0.0f) _time = 0.0f;
    _time += seconds;
    RestoreThresholds();
}

// Unlike a grant in seconds, resource time is capped at the full time: 118 plus 5 in a 120-second
// level gives 120.
void TimeManager::IncreaseTime(EResourceType resourceType) {
    _time += GetResourcePriceInTime(resourceType);
    if (_time > _fullTime) {
        _time = _fullTime;
        return;
    }
    RestoreThresholds();
}

void TimeManager::DecreaseTime(float seconds) {
    if (_time > 0.0f) _time -= seconds;
    else _time = 0.0f;
}

void TimeManager::SetTime(float seconds) { _time = std::max(0.0f, seconds); }
// Leaves one second instead of none: at zero Tick would return at its first check, whereas from
// here it counts down and fires TimeoutSignal itself, provided the hidden threshold is below 1.
void TimeManager::SetTimeToZero() { _time = 1.0f; }

}  // namespace level
