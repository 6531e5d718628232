#pragma once
// The remote patches of the content server and their device copies: store,
// level balance (main line, five-streak, seasonal), chests, rate prompt,
// common settings, currency rates, cross-promotion button, and the price list
// on request.
//
// Protocol: project-wide, created at once; the container calls Initialize
// (the first loading pass; subscribes to LevelGroupChangedSignal) and Dispose
// (unsubscribes; nothing running is stopped). A pass:
//  1. reads the device copies of store, level, five-streak and seasonal
//     balance, chests and rate prompt into their records;
//  2. waits frame by frame for the list of available configurations;
//  3. for each listed file in the order store, level, five-streak, seasonal,
//     chests, rate, common, currency rates, promotion button, ad rules: waits
//     frame by frame for the network and starts its download through the
//     cached download; only the currency, promotion and ad downloads are
//     waited for;
//  4. fires RemoteSettingsLoadedSignal.
// The ad rules ("ad_settings.json" with the group letter, no device copy)
// override the ad system's active record in place (resolved from the
// container when the file arrives; without one the file is only logged) and
// are announced with SomeRemoteSettingsLoadedSignal of kind Ad.
// A downloaded patch replaces its record (a file that cannot be read leaves
// none, and for store, chest and rate files clears the download cache);
// a record that exists is written to its copy. A download that fails keeps
// the copy and the record; only a "not found" (404, 410) deletes the copy.
// SomeRemoteSettingsLoadedSignal follows each store, level, chest, rate,
// common and price file, applied or failed.
//
// A level group change removes the group's copies and clears their records
// (store, chests, rate, the three balance packs), reads the common copy
// again and starts a new pass. Results of passes started before it are
// dropped: they neither replace a record nor write a copy, and such a pass
// ends at its next step without its RemoteSettingsLoadedSignal.
//
// Copies live in the persistent data folder: "patch_store.json" and
// "common_settings.json" under their names, the others as
// "<file name>_<game version>". Files over RemoteFileLimits::kMaxFileBytes
// are refused. Main thread only; downloads settle there.

#include "app/async/AsyncManager.h"
#include "core/enums/EDay.h"
#include "core/enums/GameLevelGroup.h"
#include "core/runtime/GameVersion.h"
#include "meta/rewards/chests/ChestSet.h"
#include "online/backend/INetworkManager.h"
#include "online/packs/UrlSettings.h"
#include "online/remote/IAvailableConfigsManager.h"
#include "online/remote/IRemoteChestSets.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "save/ISaveManager.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class LogSystem;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::di {
class DiContainer;
}

namespace online {

class CacheableDownloadHandler;
class RemoteChestSettings;
class RemoteLevelSettingsPack;
struct RemoteCommonSettings;
struct RemotePriceSettings;
struct RemotePromoSettings;
struct RemoteRateSettings;
struct RemoteStoreSettings;
struct RemoteAdSettings;

class RemoteSettingsManager final : public IRemoteSettingsManager,
                                    public IRemoteChestSets,
                                    public platform::di::IInitializable,
                                    public platform::di::IDisposable {
public:
    using Interfaces =
        platform::di::Interfaces<IRemoteSettingsManager, IRemoteChestSets, platform::di::IInitializable,
                                 platform::di::IDisposable>;
    using Inject = platform::di::Inject<const UrlSettings&, INetworkManager&, IAvailableConfigsManager&,
                                        core::LogSystem*, save::ISaveManager&, app::AsyncManager&,
                                        platform::signals::SignalBus&, core::GameVersion, CacheableDownloadHandler&,
                                        platform::di::DiContainer&>;
    RemoteSettingsManager(const UrlSettings& urlSettings, INetworkManager& networkManager,
                          IAvailableConfigsManager& availableConfigsManager, core::LogSystem* logSystem,
                          save::ISaveManager& saveManager, app::AsyncManager& asyncManager,
                          platform::signals::SignalBus& signalBus, core::GameVersion version,
                          CacheableDownloadHandler& cacheableDownloadHandler, platform::di::DiContainer& container);
    ~RemoteSettingsManager() override;

    void Initialize() override;
    void Dispose() override;

    // Versions and names ("a" and "none" when the record is absent).
    std::string GetVersion() const override;
    std::string GetRemoteStoreVersion() const;
    std::string GetRemoteChestVersion() const;
    std::string GetRemotePriceVersion() const;
    std::string GetRemoteLevelVersion() const;
    std::string GetRemoteRateVersion() const;
    std::string GetRemoteAdVersion() const;
    // Read from the copy first when the pack is absent; empty without one.
    std::string GetStrike5PatchVersion() override;
    std::string GetHalloweenPatchVersion() override;
    // Every ".json" replaced by the group's letter and ".json" (A included).
    static std::string GetPatchFileWithLevelGroup(std::string_view fileName, core::GameLevelGroup group);
    std::string GetConfigName();
    std::string GetStoreConfigName();
    std::string GetChestConfigName();
    std::string GetPriceConfigName();
    std::string GetLevelConfigName();
    std::string GetRateConfigName();
    std::string GetAdConfigName();

    // Records (shared; callers do not change them).
    // Never nullptr: without a loaded record a kept default.
    std::shared_ptr<const RemoteCommonSettings> GetCommonSettings() override;
    std::shared_ptr<const RemoteCurrencySettings> GetCurrencySettings() const override;
    std::shared_ptr<const RemotePromoSettings> GetPromoSettings() const;
    std::shared_ptr<const RemoteStoreSettings> GetRemoteStoreSettings() const;
    std::shared_ptr<const RemoteRateSettings> GetRemoteRateSettings() const;
    std::shared_ptr<const RemoteAdSettings> GetRemoteAdSettings() const { return _remoteAdSettings; }
    bool IsStoreExists() const;
    bool IsRemoteRateSettings() const;
    bool IsPriceExists(std::string_view productId) const;
    int GetProductPriceInCoins(std::string_view productId, int defaultValue) const;

    // Level balance: Current and Random read the level pack, Strike5 and
    // Halloween their own, Previous none.
    std::vector<int> GetLevelFullTime(int level, std::vector<int> defaultValue, save::ELevelType levelType) override;
    int GetLevelChallengeTime(int level, int defaultValue, save::ELevelType levelType) override;
    int GetLevelDifficulty(int level, int defaultValue, save::ELevelType levelType) override;
    std::vector<int> GetWinChestStarCapacities(int level, std::vector<int> defaultValue,
                                               save::ELevelType levelType) override;
    std::vector<std::string> GetLevelGoals(int level, std::vector<std::string> defaultGoals,
                                           save::ELevelType levelType) override;
    level::ResourceStacks GetLevelResourcesOnStart(int level, level::ResourceStacks defaultValue,
                                                   save::ELevelType levelType) override;
    std::shared_ptr<const RemoteLevelSettingsPack> GetLevelSettingsPack(save::ELevelType levelType) const;

    // Chests (the lists are empty without a record; ask availability first).
    bool IsLevelChestSetsAviable() const override;
    bool IsStarChestSetsAviable() const;
    bool IsAdChestSetsAviable() const override;
    bool IsSuperAdChestSetsAviable() const override;
    bool IsEventChestSetsAviable() const override;
    bool IsResourcesChestSetAvailable() const override;
    bool IsRewardForDayAviable(core::EDay day) const override;
    const std::vector<meta::ChestSet>* GetRewardForDaySets(core::EDay day) const override;
    const std::vector<meta::ChestSetContainer>& GetLevelChestSets() const override;
    const std::vector<meta::ChestSetContainer>& GetStarChestSets() const;
    const std::vector<meta::ChestSetContainer>& GetAdChestSets() const override;
    const std::vector<meta::ChestSetContainer>& GetSuperAdChestSets() const override;
    const std::vector<meta::EventChestSetContainer>& GetEventChestSets() const override;
    const std::vector<meta::ChestSet>& GetResourcesChestSet() const override;

    // The price list is loaded only on request: its copy, or the server's
    // file (once the network is there; it is not in the pass).
    void LoadPricesCached();
    void RemovePricesCached();
    void LoadPricesSettingsFromServer();

    // Where a file's device copy lives.
    std::filesystem::path DeviceCopyPath(std::string_view fileName) const;

private:
    enum class PatchFile { Store, Level, Strike5, Halloween, Chest, Rate, Common, Price };
    struct PatchFileInfo;
    static const PatchFileInfo& Info(PatchFile file);

    platform::routines::Routine Loading(unsigned serial, std::shared_ptr<bool> alive);
    platform::routines::Routine FileLoader(PatchFile file, unsigned serial, std::shared_ptr<bool> alive);
    platform::routines::Routine LoadStoreFromServer(unsigned serial);
    platform::routines::Routine LoadBalanceFromServer(unsigned serial);
    platform::routines::Routine LoadStrike5BalanceFromServer(unsigned serial);
    platform::routines::Routine LoadHalloweenBalanceFromServer(unsigned serial);
    platform::routines::Routine LoadChestSettingsFromServer(unsigned serial);
    platform::routines::Routine LoadRateSettingsFromServer(unsigned serial);
    platform::routines::Routine LoadCommonSettingsFromServer(unsigned serial);
    // The currency and promotion files: the text goes to `apply`; the
    // waiting form returns only once the download has settled.
    using Apply = void (RemoteSettingsManager::*)(const std::string&);
    platform::routines::Routine LoadSettingsFromServer(std::string address, Apply apply, unsigned serial);
    platform::routines::Routine LoadSettingsFromServerWait(std::string address, Apply apply, unsigned serial);
    platform::routines::Routine SettingsLoader(std::string address, Apply apply, unsigned serial, bool wait);
    void StartLoading();
    void OnLevelGroupChanged(const LevelGroupChangedSignal& signal);

    void OnPatchDownloaded(PatchFile file, unsigned serial, const std::string& text);
    void OnPatchFailed(PatchFile file, unsigned serial, const std::exception_ptr& failure);
    void OnSettingsDownloaded(Apply apply, unsigned serial, const std::string& text);
    void OnSettingsFailed(unsigned serial, const std::exception_ptr& failure);
    void ApplyCurrencies(const std::string& text);
    void ApplyPromo(const std::string& text);
    void ApplyAd(const std::string& text);
    // Parses into the record (replaced, possibly by nothing); the copy's
    // text when there is a record.
    std::optional<std::string> ParseInto(PatchFile file, std::string_view text);
    void ClearRecord(PatchFile file);
    bool HasRecord(PatchFile file) const;
    std::string RecordVersion(PatchFile file) const;

    void LoadStoreCached();
    void LoadBalanceCached(PatchFile file);
    void LoadChestSettingsCached();
    void LoadRateSettingsCached();
    void LoadCommonSettingsCached();
    void LoadCached(PatchFile file);
    void RemoveBalanceCached(PatchFile file);
    void RemoveChestSettingsCached();
    void RemoveRateSettingsCached();
    void RemoveStoreCached();
    void RemoveCached(PatchFile file);

    std::filesystem::path CopyPath(PatchFile file) const;
    std::string ServerAddress(PatchFile file);
    std::string GroupedConfigName(PatchFile file);
    core::GameLevelGroup LevelGroup();
    std::shared_ptr<RemoteLevelSettingsPack>& Pack(PatchFile file);
    const RemoteLevelSettingsPack* PackFor(save::ELevelType levelType) const;
    bool IsCurrent(unsigned serial) const { return serial == _passSerial; }
    void Fire(std::optional<ERemoteSettingsType> type);
    void Log(const std::string& line) const;
    void KeepRoutine(platform::routines::RoutineHandle handle);

    core::LogSystem* _logSystem;
    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    CacheableDownloadHandler& _cacheableDownloadHandler;
    app::AsyncManager& _asyncManager;
    INetworkManager& _networkManager;
    IAvailableConfigsManager& _availableConfigsManager;
    std::string _url;
    std::string _s3CommonDirectory;
    core::GameVersion _version;
    std::shared_ptr<RemoteChestSettings> _remoteChestSettings;
    std::shared_ptr<RemoteLevelSettingsPack> _remoteLevelSettingsPack;
    std::shared_ptr<RemoteLevelSettingsPack> _remoteStrike5SettingsPack;
    std::shared_ptr<RemoteLevelSettingsPack> _remoteHalloweenSettingsPack;
    std::shared_ptr<RemotePriceSettings> _remotePriceSettings;
    std::shared_ptr<RemoteRateSettings> _remoteRateSettings;
    std::shared_ptr<RemoteStoreSettings> _remoteStoreSettings;
    std::shared_ptr<RemoteCommonSettings> _remoteCommonSettings;
    std::shared_ptr<RemoteCurrencySettings> _remoteCurrencySettings;
    std::shared_ptr<RemotePromoSettings> _remotePromoSettings;
    std::shared_ptr<RemoteAdSettings> _remoteAdSettings;
    platform::di::DiContainer& _container;
    UrlSettings _urlSettings;
    std::filesystem::path _folder;
    unsigned _passSerial = 0;
    std::vector<platform::routines::RoutineHandle> _routines;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _subscribed = false;
};

}  // namespace online
