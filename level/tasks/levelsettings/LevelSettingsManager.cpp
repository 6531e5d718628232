/*
 * Holds the record of the level to play and loads it again at start, on request and on signals
 * that may change which record applies. LevelSettingsUpdated takes the level number and the kind
 * of load from the active profile; the provider answers through OnLoaded, which leads to
 * SetLevelSettings or Refuse. An accepted record is overlaid with remote values, stored and
 * announced, and then the waiting promises resolve; a refused one rejects them. Initialize has to
 * run before signals are heard, and readers have to wait for an accepted record.
 */
#include "level/tasks/levelsettings/LevelSettingsManager.h"

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "core/logging/LogSystem.h"
#include "level/tasks/levelsettings/ILevelSettingsProvider.h"
#include "level/tasks/levelsettings/LevelSettingsCheck.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"

#include <string>

namespace level {

namespace {
constexpr const char* kNotInitialized =
    "Trying access non-initialized level balance. Wait when LevelSettingsManager was be initialized.";
}

LevelSettingsManager::LevelSettingsManager(platform::signals::SignalBus& signalBus,
                                           ILevelSettingsProvider* levelSettingsProvider,
                                           save::ISaveManager* saveManager, app::IGameStateSource* gameManager,
                                           online::IABTestManager* abTestManager,
                                           online::IRemoteSettingsManager* remoteSettingsManager)
    : _signalBus(signalBus),
      _levelSettingsProvider(levelSettingsProvider),
      _saveManager(saveManager),
      _gameManager(gameManager),
      _abTestManager(abTestManager),
      _remoteSettingsManager(remoteSettingsManager),
      _self(std::make_shared<LevelSettingsManager*>(this)) {}

// Provider callbacks hold only a weak pointer to this cell. Clearing it and dropping it here makes
// an answer that arrives after destruction do nothing.
LevelSettingsManager::~LevelSettingsManager() { *_self = nullptr; }

void LevelSettingsManager::Initialize() {
    LevelSettingsUpdated();
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &LevelSettingsManager::OnGameStateChanged);
    _signalBus.Subscribe<LevelSettingsUpdatedSignal>(this, &LevelSettingsManager::LevelSettingsUpdated);
    _signalBus.Subscribe<online::LoadedLevelPackSignal>(this, &LevelSettingsManager::OnLoadedLevelPack);
    _signalBus.Subscribe<online::LevelGroupChangedSignal>(this, &LevelSettingsManager::LevelSettingsUpdated);
    _subscribed = true;
}

void LevelSettingsManager::Dispose() {
    // Makes a second call, or a call without Initialize, do nothing.
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &LevelSettingsManager::OnGameStateChanged);
    _signalBus.TryUnsubscribe<LevelSettingsUpdatedSignal>(this, &LevelSettingsManager::LevelSettingsUpdated);
    _signalBus.TryUnsubscribe<online::LoadedLevelPackSignal>(this, &LevelSettingsManager::OnLoadedLevelPack);
    _signalBus.TryUnsubscribe<online::LevelGroupChangedSignal>(this, &LevelSettingsManager::LevelSettingsUpdated);
}

const LevelSettings& LevelSettingsManager::GetLevelSettings() const {
    // Throws before the first accepted record, and again from a change to Menu or LevelLoading
    // until the next record is accepted.
    if (!_levelSettings) throw std::logic_error(kNotInitialized);
    return *_levelSettings;
}

int LevelSettingsManager::GetCurrentLevel() const {
    // The number itself is set as soon as a load starts, but it is withheld until a record is
    // there to go with it.
    if (!_levelSettings) throw std::logic_error(kNotInitialized);
    return _currentLevel;
}

platform::promise::Promise<void> LevelSettingsManager::UpdateLevelSettings() {
    // An earlier pending promise stays in the list and settles with this load.
    auto promise = platform::promise::Promise<void>::Create();
    // The promise is listed before the load starts because the provider may answer within the
    // call, and that answer settles only what is already in the list.
    _levelSettingsUpdatePromises.push_back(promise);
    LevelSettingsUpdated();
    return promise;
}

void LevelSettingsManager::LevelSettingsUpdated() {
    // Without a provider no answer will come to clear the flag, so it is not raised.
    _loading = _levelSettingsProvider != nullptr;
    _loadFaults.clear();
    save::ISaveStorage* profile = _saveManager ? _saveManager->GetActiveStorage() : nullptr;
    // Without a profile the type is Current and the group A. The Random, Halloween and Strike5
    // cases can therefore use the profile without a null check, as only a profile can lead to
    // them.
    const save::ELevelType levelType = profile ? profile->GetTypeLevel() : save::ELevelType::Current;
    const core::GameLevelGroup group = profile ? profile->GetLevelGroup() : core::GameLevelGroup::A;
    std::weak_ptr<LevelSettingsManager*> self = _self;
    auto callback = [self](const LevelSettings* settings) {
        if (auto alive = self.lock(); alive && *alive) (*alive)->OnLoaded(settings);
    };
    switch (levelType) {
        case save::ELevelType::Random:
            _currentLevel = profile->GetRandomLevel();
            if (_levelSettingsProvider) _levelSettingsProvider->GetLevelSettings(_currentLevel, group, callback);
            break;
        case save::ELevelType::Halloween: {
            _currentLevel = profile->GetHalloweenLevel();
            const auto test = _abTestManager ? _abTestManager->GetRunningTest("HalloweenBalance") : nullptr;
            // The group comes from the test and not from the profile: A while the test is running
            // and enabled, otherwise B, also when there is no test manager.
            const auto halloweenGroup = test && test->IsEnabled() ? core::GameLevelGroup::A : core::GameLevelGroup::B;
            if (_levelSettingsProvider)
                _levelSettingsProvider->GetHalloweenLevelSettings(_currentLevel, halloweenGroup, callback);
            break;
        }
        case save::ELevelType::Strike5:
            _currentLevel = profile->GetStrikeLevel();
            // Strike levels are asked for in group A whatever group the profile has.
            if (_levelSettingsProvider)
                _levelSettingsProvider->GetStrikeLevelSettings(_currentLevel, core::GameLevelGroup::A, callback);
            break;
        default:
            // The numeric value of the level type is an offset back from the profile's level: a
            // type numbered 2 at level 30 loads level 28. Renumbering the enum would change which
            // level is loaded.
            _currentLevel = (profile ? profile->GetCurrentLevel() : 0) - static_cast<int>(levelType);
            if (_levelSettingsProvider) _levelSettingsProvider->GetLevelSettings(_currentLevel, group, callback);
            break;
    }
}

void LevelSettingsManager::OnLoaded(const LevelSettings* settings) {
    // The report is meaningful only while the callback runs, so it is copied before anything else
    // happens.
    const ILevelSettingsProvider::LoadReport report =
        _levelSettingsProvider ? _levelSettingsProvider->LastLoad() : ILevelSettingsProvider::LoadReport{};
    const std::string file = report.File.empty() ? "the record of level " + std::to_string(_currentLevel) : report.File;
    if (!settings) {
        Refuse({file + ": " + (report.Fault.empty() ? "the level's record is missing" : report.Fault)});
        return;
    }
    SetLevelSettings(*settings, report.File);
}

void LevelSettingsManager::Refuse(std::vector<std::string> faults) {
    // The flag and the faults are set before the signal goes out, so a listener that asks the
    // manager sees the finished state. The stored record is not touched: one accepted earlier
    // stays readable.
    _loading = false;
    _loadFaults = std::move(faults);
    _signalBus.TryFire(LevelSettingsLoadFailedSignal{_loadFaults});
    // The list is emptied before the promises settle. A handler that calls UpdateLevelSettings
    // then adds to a fresh list and not to the one being walked.
    auto promises = std::move(_levelSettingsUpdatePromises);
    _levelSettingsUpdatePromises.clear();
    for (auto& promise : promises) promise.Reject(NoLevelSettingsException());
}

void LevelSettingsManager::SetLevelSettings(const LevelSettings& settings, const std::string& file) {
    const std::string name = file.empty() ? "the record of level " + std::to_string(_currentLevel) : file;
    // One fault refuses the whole record. Each line gets the source in front, for example "the
    // record of level 7: Hard = 12: the difficulty is -10 to 10" when the file is not known.
    std::vector<std::string> faults = LevelSettingsCheck::Check(settings);
    if (!faults.empty()) {
        for (std::string& fault : faults) fault = name + ": " + fault;
        Refuse(std::move(faults));
        return;
    }
    // The provider's record may be a shared asset: the overlay goes into a copy.
    LevelSettings record = settings;
    record.ResourcesOnStart = CopyStacks(settings.ResourcesOnStart);
    save::ISaveStorage* profile = _saveManager ? _saveManager->GetActiveStorage() : nullptr;
    const save::ELevelType levelType = profile ? profile->GetTypeLevel() : save::ELevelType::Current;
    // Each call is given the record's own value and its result takes that value's place; without a
    // remote manager the provider's values stay.
    if (_remoteSettingsManager) {
        auto& remote = *_remoteSettingsManager;
        record.FullTime = remote.GetLevelFullTime(_currentLevel, record.FullTime, levelType);
        record.ChallengeTime = remote.GetLevelChallengeTime(_currentLevel, record.ChallengeTime, levelType);
        record.Hard = remote.GetLevelDifficulty(_currentLevel, record.Hard, levelType);
        record.StarCapacity = remote.GetWinChestStarCapacities(_currentLevel, record.StarCapacity, levelType);
        record.GoalDefinitions = remote.GetLevelGoals(_currentLevel, record.GoalDefinitions, levelType);
        record.ResourcesOnStart =
            remote.GetLevelResourcesOnStart(_currentLevel, std::move(record.ResourcesOnStart), levelType);
    }
    // The fail count belongs to the player, so whatever the record holds is replaced, with 0 when
    // there is no profile.
    record.FailCount = profile ? profile->GetFailLevelCount(_currentLevel, save::ELevelType::Current) : 0;
    if (_currentLevel != record.Level) {
        // Each reload reads the same file again: said once.
        const std::string mismatch = "[LevelSettingsManager] " + (file.empty() ? std::string() : file + ": ") +
                                     "Current level number " + std::to_string(_currentLevel) +
                                     " not equal to level at LevelSettings " + std::to_string(record.Level) +
                                     ", check balance!";
        // A mismatch is only logged and the record is still used. Just the latest text is
        // remembered, so a different mismatch in between makes the first one appear again.
        if (mismatch != _reportedMismatch) core::LogSystem::Error(mismatch);
        _reportedMismatch = mismatch;
    }
    _loading = false;
    _loadFaults.clear();
    _levelSettingsFile = file;
    // The record is stored before the signal fires, so listeners can already read it through
    // GetLevelSettings, and the promises resolve after that.
    _levelSettings = std::move(record);
    _signalBus.Fire(LevelSettingsInitializedSignal{*_levelSettings});
    auto promises = std::move(_levelSettingsUpdatePromises);
    _levelSettingsUpdatePromises.clear();
    for (auto& promise : promises) promise.Resolve();
}

void LevelSettingsManager::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    if (signal->NewGameState != save::GameState::Menu && signal->NewGameState != save::GameState::LevelLoading) return;
    // Dropping the old record first makes the getters throw during the load instead of returning
    // the previous level's values. The other triggers keep the old record until a new one replaces
    // it.
    _levelSettings.reset();
    LevelSettingsUpdated();
}

void LevelSettingsManager::OnLoadedLevelPack() {
    // In any state but Menu an arriving pack is ignored, so it does not replace the record of a
    // level in play; the same holds when there is no state source.
    if (_gameManager && _gameManager->GetCurrentState() == save::GameState::Menu) LevelSettingsUpdated();
}

}  // namespace level
