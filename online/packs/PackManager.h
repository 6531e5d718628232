#pragma once
// The face of the content packs for the rest of the game: the menu's and
// events' buttons ask it whether a level's pack is on the device and start
// it (TryLoadNextLevelPack, TryLoadLevelPack: Load means the level cannot
// start yet), the pack loading window and the settings window poll its
// progress and sizes (0 while no download runs, without asking the
// loader). It saves the collector's pack list when the app goes to the
// background and when it is disposed, and hands the comics requests to the
// collector. A ClearAllPacksSignal for the main line drops the downloaded
// main-line packs (the collector keeps what must stay).

#include "online/packs/EPackType.h"
#include "online/packs/ILoader.h"
#include "online/packs/IPackCollector.h"
#include "online/packs/legacy/PlatformSyffix.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"
#include "story/comics/IComicsProvider.h"
#include "ui/windows/level/ILevelPackDownloads.h"

#include <map>
#include <string>

namespace platform::signals {
class SignalBus;
}

namespace online {

class PackManager final : public platform::di::IInitializable,
                          public platform::di::IDisposable,
                          public story::IComicsProvider,
                          public ui::ILevelPackDownloads {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable,
                                                story::IComicsProvider, ui::ILevelPackDownloads>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, IPackCollector&, ILoader&>;
    PackManager(platform::signals::SignalBus& signalBus, IPackCollector& packCollector, ILoader& loader);

    // The platform folder of the older pack files: IOS and Android on their
    // players, Windows on every other host; PlatformPath in lower case.
    static PlatformSyffix Platform();
    static std::string PlatformPath();

    void Initialize() override;
    void Dispose() override;
    void SaveCurrentState() { _packCollector.SaveSettings(); }
    void OnApplicationPause(bool paused);

    void GetComicsForNameAsync(const std::string& name, SpriteCallback callback) override;
    void GetComicsForLevelAsync(int level, SpriteCallback callback) override;

    bool IsLoadedCurrentLevelPack(EPackType packType) { return _packCollector.IsLoadedCurrentLevelPack(packType); }
    bool IsLoadingLevelPack() const override { return _loader.IsLoadingLevelPack(); }
    bool IsLoadingAllLevelPacks() { return _packCollector.IsLoadingAllLevelPacks(); }
    ECheckingPackState TryLoadNextLevelPack(EPackType packType) { return _packCollector.TryLoadNextLevelPack(packType); }
    ECheckingPackState TryLoadLevelPack(int level, EPackType packType) {
        return _packCollector.TryLoadLevelPack(level, packType);
    }
    bool IsLoadedAllLevelPacks() { return _packCollector.IsLoadedAllLevelPacks(); }
    void LoadAllLevelPacks() { _packCollector.LoadAllLevelPacks(); }
    float GetDownloadProgress() const override;
    float GetDownloadCurrentInMegabytes() const override;
    float GetDownloadTotalInMegabytes() const override;
    double GetPackDownloadTime() { return _loader.GetPackDownloadTime(); }
    bool IsLoadedLevelPackForLevel(int level, EPackType packType) const override {
        return _packCollector.IsLoadedLevelPackForLevel(level, packType);
    }
    std::map<std::string, std::string> GetLastLoadInfo() const override { return _packCollector.GetLastLoadInfo(); }

private:
    platform::signals::SignalBus* _signalBus;
    IPackCollector& _packCollector;
    ILoader& _loader;
    // The collector in its comics role, when it has one.
    story::IComicsProvider* _comics;
    platform::signals::SubscriptionToken _pause;
    platform::signals::SubscriptionToken _clearAll;
};

}  // namespace online
