#pragma once
// The live pack collector: it holds the level packs of the three kinds by
// number, knows which pack holds which level (pack k of a kind with length
// L holds the levels (k-1)·L to k·L-1, for k from 1 to the kind's count),
// starts a missing pack (after cleaning outdated cached bundle versions,
// ClearOldPacks), keeps the list of downloaded packs in the profile
// ("Addressables_packs_settings") and takes it up again at the next start,
// answers the progress and size of the downloads running, and delivers a
// level's designer record from the downloaded content.
//
// Protocol: the container builds it and calls Initialize (the saved packs
// start with source Local); the facade asks the rest. Pack numbers read from
// the profile outside 1..count of their kind, or twice, are dropped and
// logged. Packs that LoadLocalPacks replaces are disposed. A level-settings
// request answers once: the record, or nullptr with LastLoad telling why
// (nothing after disposal). Main thread only.

#include "level/tasks/levelsettings/ILevelSettingsProvider.h"
#include "online/packs/AddressablesLevelPack.h"
#include "online/packs/ILoader.h"
#include "online/packs/IPackCollector.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/json/Json.h"
#include "platform/signals/SubscriptionToken.h"
#include "story/comics/IComicsProvider.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace app {
class AsyncManager;
}
namespace core {
class LogSystem;
struct GameVersion;
}  // namespace core
namespace meta {
class IEventManager;
}
namespace platform::assets {
class IRemoteAssetSystem;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
class ISaveStorage;
}  // namespace save

namespace online {

class AddressableManager;
class IBundleProvider;

class LevelPacksAddressablesCollector final : public IPackCollector,
                                              public ILoader,
                                              public level::ILevelSettingsProvider,
                                              public story::IComicsProvider,
                                              public platform::di::IInitializable {
public:
    struct Settings {
        bool IsLoadingAllLevelPack = false;
        std::vector<AddressablesLevelPack::Settings> PackSettings;
        std::vector<AddressablesLevelPack::Settings> Strike5PackSettings;
        std::vector<AddressablesLevelPack::Settings> HalloweenPackSettings;
        bool operator==(const Settings&) const = default;
    };

    using Interfaces = platform::di::Interfaces<IPackCollector, platform::di::IInitializable,
                                                level::ILevelSettingsProvider, ILoader>;
    using Inject = platform::di::Inject<
        AddressableManager&, app::AsyncManager&, IBundleProvider*, platform::di::Id<"HalloweenCountPack", int>,
        platform::di::Id<"CountPack", int>, platform::di::Id<"Strike5CountPack", int>,
        AddressablesHalloweenLevelPack::Factory&, platform::di::Id<"HalloweenLengthPack", int>,
        platform::di::Id<"LengthPack", int>, platform::di::Id<"Strike5LengthPack", int>, AddressablesLevelPack::Factory&,
        core::LogSystem&, save::ISaveManager*, platform::signals::SignalBus&, AddressablesStrike5LevelPack::Factory&,
        const core::GameVersion&, platform::assets::IRemoteAssetSystem&, meta::IEventManager*>;
    LevelPacksAddressablesCollector(AddressableManager& addressableManager, app::AsyncManager& asyncManager,
                                    IBundleProvider* bundleProvider, int countHalloweenPack, int countPack,
                                    int countStrike5Pack, AddressablesHalloweenLevelPack::Factory& halloweenFactory,
                                    int lengthHalloweenPack, int lengthPack, int lengthStrike5Pack,
                                    AddressablesLevelPack::Factory& levelPackFactory, core::LogSystem& logSystem,
                                    save::ISaveManager* saveManager, platform::signals::SignalBus& signalBus,
                                    AddressablesStrike5LevelPack::Factory& strike5Factory,
                                    const core::GameVersion& version, platform::assets::IRemoteAssetSystem& assets,
                                    meta::IEventManager* eventManager);
    ~LevelPacksAddressablesCollector() override;

    // IPackCollector
    bool IsLoadedCurrentLevelPack(EPackType packType) override;
    ECheckingPackState TryLoadNextLevelPack(EPackType packType) override;
    ECheckingPackState TryLoadLevelPack(int level, EPackType packType) override;
    bool IsLoadedAllLevelPacks() override;
    bool IsLoadingAllLevelPacks() override;
    void LoadAllLevelPacks() override;
    void SaveSettings() override;
    bool IsLoadedLevelPackForLevel(int level, EPackType packType) override;
    // Drops the main-line packs but the kept first one and saves the list.
    void RemoveAllPack() override;
    std::map<std::string, std::string> GetLastLoadInfo() override;

    // ILoader
    float GetDownloadProgress() override;
    float GetDownloadSize() override;
    bool IsLoadingLevelPack() override;
    bool IsLoadingCurrentLevelPack(int level) override;
    double GetPackDownloadTime() override;

    // ILevelSettingsProvider
    void GetLevelSettings(int level, core::GameLevelGroup group, Callback callback) override;
    void GetStrikeLevelSettings(int level, core::GameLevelGroup group, Callback callback) override;
    void GetHalloweenLevelSettings(int level, core::GameLevelGroup group, Callback callback) override;
    const LoadReport& LastLoad() const override { return *_lastLoad; }

    // IComicsProvider
    void GetComicsForNameAsync(const std::string& name, SpriteCallback callback) override;
    void GetComicsForLevelAsync(int level, SpriteCallback callback) override;

    void Initialize() override;
    // Not registered for disposal: only an explicit call ends its listening.
    void Dispose();

    // Removes the cached bundle versions the build no longer ships (main-line
    // requests outside events only), rebuilds the packs from the profile and
    // calls `end` once, all before it returns.
    void ClearOldPacks(EPackType packType, const std::function<void()>& end);
    void LoadLocalPacks();
    void LoadPack(int number, EPackType packType);

    // The pack number of a level of that kind, -1 when none holds it.
    int PackNumberOf(int level, EPackType packType) const;
    const Settings& CurrentSettings() const { return _settings; }
    AddressablesLevelPack* FindPack(EPackType packType, int number) const;
    // The five bundles of the first pack and the common content.
    static const std::vector<std::string>& ShippedBundleNames();

private:
    using PackMap = std::vector<std::pair<int, std::unique_ptr<AddressablesLevelPack>>>;

    PackMap& MapOf(EPackType packType);
    const PackMap* MapFor(EPackType packType) const;
    int SavedLevel(EPackType packType) const;
    void CheckPackLoadState();
    void LoadSettingsRecords(std::vector<AddressablesLevelPack::Settings> records, EPackType packType,
                             const char* header, const char* perPack, PackMap& map,
                             std::vector<AddressablesLevelPack::Settings>& storedBack);
    void Sort(std::vector<AddressablesLevelPack::Settings>& records, int targetLevel) const;
    void DisposePacks(PackMap& map);
    void LoadSettings(std::string prefix, int level, core::GameLevelGroup group, Callback callback);
    save::ISaveStorage* Profile() const;
    std::vector<AddressablesLevelPack*> LoadingPacks() const;

    AddressableManager& _addressableManager;
    app::AsyncManager& _asyncManager;
    IBundleProvider* _bundleProvider;
    int _countHalloweenPack;
    int _countPack;
    int _countStrike5Pack;
    AddressablesHalloweenLevelPack::Factory& _halloweenLevelPackFactory;
    PackMap _halloweenlevelPacks;
    std::vector<int> _ignoreRemovePack{1};
    int _lengthHalloweenPack;
    int _lengthPack;
    int _lengthStrike5Pack;
    AddressablesLevelPack::Factory& _levelPackFactory;
    PackMap _levelPacks;
    core::LogSystem& _logSystem;
    save::ISaveManager* _saveManager;
    platform::signals::SignalBus& _signalBus;
    AddressablesStrike5LevelPack::Factory& _strike5LevelPackFactory;
    PackMap _strike5levelPacks;
    const core::GameVersion& _version;
    platform::assets::IRemoteAssetSystem& _assets;
    // The live events, for the active ones that hold the cleaning back.
    meta::IEventManager* _eventManager;
    std::shared_ptr<bool> _isDisposed = std::make_shared<bool>(false);
    std::string _lastLoadError;
    std::string _lastLoadUrl;
    Settings _settings;
    EPackLoadState _loadState = EPackLoadState::Complete;
    std::shared_ptr<LoadReport> _lastLoad = std::make_shared<LoadReport>();
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(LevelPacksAddressablesCollector::Settings, IsLoadingAllLevelPack, PackSettings,
                                  Strike5PackSettings, HalloweenPackSettings)

}  // namespace online
