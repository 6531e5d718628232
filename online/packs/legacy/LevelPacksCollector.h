#pragma once
// The older pack collection that downloads packs one by one as the
// player's level needs them (through the online loader) and checks packs
// marked Revalidated with the verifier. Pack k of C packs of L levels holds
// the levels (k-1)·L to k·L-1.
//
// It keeps the record of its packs under "packs_settings": Initialize reads
// the saved record, and every download start and end (and RemoveAllPack)
// writes it back with the known packs' settings in it, so the saved list is
// never lost. Packs outside 1..C are never created. Initialize, then the
// contracts; Dispose ends the listening. Main thread only.

#include "level/tasks/levelsettings/ILevelSettingsProvider.h"
#include "online/packs/IPackCollector.h"
#include "online/packs/legacy/LevelPack.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/json/Json.h"
#include "platform/signals/SubscriptionToken.h"
#include "story/comics/IComicsProvider.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {
struct GameStateChangedSignal;
}
namespace core {
class LogSystem;
struct GameVersion;
}  // namespace core
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
class ISaveStorage;
}  // namespace save

namespace online {

class LevelPackVerificator;
class PackLoaderOfflineService;
class PackLoaderOnlineService;

class LevelPacksCollector final : public IPackCollector,
                                  public level::ILevelSettingsProvider,
                                  public story::IComicsProvider,
                                  public platform::di::IInitializable {
public:
    struct Settings {
        bool IsLoadingAllLevelPack = false;
        std::vector<LevelPack::Settings> PackSettings;
        bool operator==(const Settings&) const = default;
    };

    using Inject = platform::di::Inject<LevelPack::Factory&, PackLoaderOnlineService&, PackLoaderOfflineService*,
                                        save::ISaveManager*, LevelPackVerificator&, platform::signals::SignalBus&,
                                        platform::di::Id<"CountPack", int>, platform::di::Id<"LengthPack", int>,
                                        const core::GameVersion&, core::LogSystem&>;
    LevelPacksCollector(LevelPack::Factory& levelPackFactory, PackLoaderOnlineService& packLoaderOnlineService,
                        PackLoaderOfflineService* packLoaderOfflineService, save::ISaveManager* saveManager,
                        LevelPackVerificator& levelPackVerificator, platform::signals::SignalBus& signalBus,
                        int countPack, int lengthPack, const core::GameVersion& version, core::LogSystem& logSystem);
    ~LevelPacksCollector() override;

    void Initialize() override;
    void Dispose();

    // IPackCollector
    bool IsLoadedCurrentLevelPack(EPackType packType) override;
    ECheckingPackState TryLoadNextLevelPack(EPackType packType) override;
    ECheckingPackState TryLoadLevelPack(int level, EPackType packType) override;
    bool IsLoadedAllLevelPacks() override;
    bool IsLoadingAllLevelPacks() override;
    void LoadAllLevelPacks() override;
    void SaveSettings() override;
    bool IsLoadedLevelPackForLevel(int level, EPackType packType) override;
    void RemoveAllPack() override;
    std::map<std::string, std::string> GetLastLoadInfo() override;

    // ILevelSettingsProvider
    void GetLevelSettings(int level, core::GameLevelGroup group, Callback callback) override;
    void GetStrikeLevelSettings(int level, core::GameLevelGroup group, Callback callback) override;
    void GetHalloweenLevelSettings(int level, core::GameLevelGroup group, Callback callback) override;

    // IComicsProvider
    void GetComicsForNameAsync(const std::string& name, SpriteCallback callback) override;
    void GetComicsForLevelAsync(int level, SpriteCallback callback) override;

    std::shared_ptr<platform::engine::AsyncOperation> GetCurrentScene(int level, core::GameLevelGroup group,
                                                                      std::string& sceneName);
    bool ContainsScene(int level) const;

    void LoadPack(int number);
    void RemovePack(int number);
    void UnloadPack(int number);
    int GetLevelPackNumberForLevel(int level) const;
    void OnLevelSettingsUpdated(int level);
    void OnGameStateChanged(const app::GameStateChangedSignal& signal);
    void OnLevelGroupChanged() {}
    std::vector<LevelPack::Settings> Sort(std::vector<LevelPack::Settings> settings, int targetLevel) const;

    LevelPack* FindPack(int number) const;
    const Settings& CurrentSettings() const { return _settings; }

private:
    ECheckingPackState CheckPack(int level, bool answerLoaded);
    void LoadNeighbours(int pack);
    int CurrentLevel() const;
    save::ISaveStorage* Profile() const;

    LevelPack::Factory& _levelPackFactory;
    LevelPackVerificator& _levelPackVerificator;
    PackLoaderOnlineService& _packLoaderOnlineService;
    PackLoaderOfflineService* _packLoaderOfflineService;
    save::ISaveManager* _saveManager;
    platform::signals::SignalBus& _signalBus;
    Settings _settings;
    int _countPack;
    int _lengthPack;
    const core::GameVersion& _version;
    core::LogSystem& _logSystem;
    std::map<int, std::unique_ptr<LevelPack>> _levelPacks;
    std::vector<int> _ignoreRemovePack{1};
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(LevelPack::Settings, Number, Version, MainCheckSum, SettingsCheckSum)
PLATFORM_JSON_RECORD_WITH_DEFAULT(LevelPacksCollector::Settings, IsLoadingAllLevelPack, PackSettings)

}  // namespace online
