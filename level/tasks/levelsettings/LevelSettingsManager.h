#pragma once
// Knows which level the player is about to play or is playing, fetches its
// record from the level-settings provider, lays the remote level balance over
// a copy of it and announces the result with LevelSettingsInitializedSignal.
//
// Protocol:
// - Initialize loads once, then reloads on GameStateChangedSignal to Menu or
//   LevelLoading (the record is dropped first), on LevelSettingsUpdatedSignal
//   and LevelGroupChangedSignal, and on LoadedLevelPackSignal in Menu.
//   Dispose unsubscribes.
// - SetLevelSettings is the completion of a load (the provider's callback);
//   contexts without a provider hand their record in through it.
// - Every promise of UpdateLevelSettings still pending settles with the next
//   completion: resolved with a record, rejected with "No level settings
//   founded" when the provider answers nullptr.
// - The provider's record is never changed: remote values go into a copy.
// - A load that brings no usable record (nothing found, a file that does not
//   read, designer numbers out of their ranges, LevelSettingsCheck) keeps
//   its faults ("<file>: <what>") in GetLoadFaults until the next load
//   starts, fires LevelSettingsLoadFailedSignal with them (where declared)
//   and settles the promises as "No level settings founded"; the faulty
//   record is not taken. Nothing is logged for them here: the level's
//   content check refuses the level with them, so each is said once.
// - A record whose Level differs from the level loaded is taken; the error
//   naming its file is logged once, not again for the same file and numbers.
// Every dependency but the bus is optional: without a profile the level
// type is Current, level 0 and group A; without remote balance nothing is
// replaced.

#include "app/flow/IGameStateSource.h"
#include "level/tasks/LevelSettings.h"
#include "level/tasks/levelsettings/ILevelSettingsProvider.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/promise/Promise.h"
#include "save/ISaveManager.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace app {
struct GameStateChangedSignal;
}

namespace level {

// Rejection of UpdateLevelSettings when the provider has no record.
class NoLevelSettingsException : public std::runtime_error {
public:
    NoLevelSettingsException() : std::runtime_error("No level settings founded") {}
};

class LevelSettingsManager : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, ILevelSettingsProvider*, save::ISaveManager*,
                                        app::IGameStateSource*, online::IABTestManager*,
                                        online::IRemoteSettingsManager*>;
    explicit LevelSettingsManager(platform::signals::SignalBus& signalBus,
                                  ILevelSettingsProvider* levelSettingsProvider = nullptr,
                                  save::ISaveManager* saveManager = nullptr,
                                  app::IGameStateSource* gameManager = nullptr,
                                  online::IABTestManager* abTestManager = nullptr,
                                  online::IRemoteSettingsManager* remoteSettingsManager = nullptr);
    ~LevelSettingsManager() override;

    void Initialize() override;
    void Dispose() override;

    bool IsInitialized() const { return _levelSettings.has_value(); }
    // std::logic_error while no record is loaded.
    const LevelSettings& GetLevelSettings() const;
    int GetCurrentLevel() const;
    platform::promise::Promise<void> UpdateLevelSettings();

    // Completion of a load with the provider's record (from `file`, when known).
    void SetLevelSettings(const LevelSettings& settings, const std::string& file = {});

    // A load was asked for and has not completed.
    bool IsLoading() const { return _loading; }
    // Why the last completed load gave no record; empty while loading or when it did.
    const std::vector<std::string>& GetLoadFaults() const { return _loadFaults; }
    // The content file of the loaded record; empty when unknown.
    const std::string& GetLevelSettingsFile() const { return _levelSettingsFile; }

private:
    void LevelSettingsUpdated();
    void OnLoaded(const LevelSettings* settings);
    void Refuse(std::vector<std::string> faults);
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    void OnLoadedLevelPack();

    platform::signals::SignalBus& _signalBus;
    ILevelSettingsProvider* _levelSettingsProvider;
    save::ISaveManager* _saveManager;
    app::IGameStateSource* _gameManager;
    online::IABTestManager* _abTestManager;
    online::IRemoteSettingsManager* _remoteSettingsManager;
    int _currentLevel = 0;
    std::optional<LevelSettings> _levelSettings;
    std::string _levelSettingsFile;
    std::vector<std::string> _loadFaults;
    bool _loading = false;
    std::string _reportedMismatch;
    std::vector<platform::promise::Promise<void>> _levelSettingsUpdatePromises;
    bool _subscribed = false;
    // Outlives the manager in callbacks a provider keeps.
    std::shared_ptr<LevelSettingsManager*> _self;
};

}  // namespace level
