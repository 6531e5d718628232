#pragma once
// One downloadable level pack: the remote asset group of its label
// ("levelpack{n}"; the event kinds add a background label). Load records
// the source and goes to Loading, then, once the remote asset manager is
// ready, asks for the size and downloads every missing bundle of its
// labels into the bundle cache. The end of a download sets Load or
// NeedReloading and fires LoadedLevelPackSignal (time in milliseconds, 0
// for a failure); a storage failure also fires SpaceErrorSignal, a network
// failure NetworkErrorSignal. Going to the background while Loading fires
// QuitLoadingLevelPackSignal and keeps the later success silent for that
// download only. A pack in NeedReloading retries when the network returns,
// after 1 s, then 2, 4, ... up to 60 s between tries, back to 1 s after a
// success. Created and held by the level pack collector; Dispose
// unsubscribes. Main thread only.

#include "online/packs/EPackType.h"
#include "platform/assets/AssetHandle.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/windows/level/LoadingPackSignal.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {
class AsyncManager;
}
namespace core {
struct GameVersion;
}
namespace platform::assets {
class IRemoteAssetSystem;
}
namespace platform::signals {
class SignalBus;
}

namespace online {

class AddressableManager;
class INetworkManager;

class AddressablesLevelPack : public platform::di::IDisposable {
public:
    struct Settings {
        int Number = 0;
        std::string Version = "0";
        float Size = 0.0f;
        bool operator==(const Settings&) const = default;
    };

    class Factory : public platform::di::PlaceholderFactory<AddressablesLevelPack, int, std::string> {};
    using Inject = platform::di::Inject<AddressableManager&, platform::signals::SignalBus&, const core::GameVersion&,
                                        INetworkManager&, platform::assets::IRemoteAssetSystem&, app::AsyncManager&>;
    AddressablesLevelPack(int number, std::string version, AddressableManager& addressableManager,
                          platform::signals::SignalBus& signalBus, const core::GameVersion& gameVersion,
                          INetworkManager& networkManager, platform::assets::IRemoteAssetSystem& assets,
                          app::AsyncManager& asyncManager);
    ~AddressablesLevelPack() override;
    AddressablesLevelPack(const AddressablesLevelPack&) = delete;
    AddressablesLevelPack& operator=(const AddressablesLevelPack&) = delete;

    static constexpr float kFirstRetrySeconds = 1.0f;
    static constexpr float kLongestRetrySeconds = 60.0f;

    void Load(EPackSource source);
    virtual void LoadInternal(EPackSource source);
    void Dispose() override;

    float GetDownloadProgress() const;
    float GetDownloadedSize() const;
    float GetDownloadSize() const { return Setting.Size; }
    double GetPackDownloadTime();
    EPackState GetState() const { return _state; }
    bool IsLoad() const { return _state == EPackState::Load; }
    bool IsLoading() const { return _state == EPackState::Loading; }
    std::string GetLastLoadUrl() const { return _preloadLabelname + " " + Setting.Version; }
    const std::string& GetLastLoadError() const { return _lastLoadError; }
    int Number() const { return _number; }
    // The wait before the next retry on the network's return.
    float RetryDelay() const { return _retryDelay; }
    // A named asset of the pack's own bundle; nothing sets that bundle, so
    // the answer is always none (called back at once).
    void GetAssetAsync(const std::string& assetName, const std::string& assetType,
                       const std::function<void(std::optional<std::string>)>& callback) const;

    Settings Setting;

protected:
    // The labels the download takes, pack label first.
    virtual std::vector<std::string> Labels() const { return {_preloadLabelname}; }
    // Only the main line writes the error texts.
    virtual bool WritesErrors() const { return true; }
    virtual ui::LevelPackType PackKind() const { return ui::LevelPackType::LineLevels; }
    void StartDownload(EPackSource source);

    int _number;
    std::string _preloadLabelname;

private:
    void OnDownloadCompleted(const platform::assets::AssetHandle<bool>& handle, EPackSource source);
    void OnNetworkStatusChanged();
    void OnApplicationPause(bool paused);
    void FireLoaded(double time, EPackSource source);
    platform::routines::Routine RetryRoutine(float seconds);
    double Now() const;

    AddressableManager& _addressableManager;
    platform::assets::AssetHandle<bool> _asyncOperationHandle;
    // Files of a bundle the pack would hold itself; never filled.
    std::optional<std::vector<std::string>> _assetBundle;
    platform::assets::AssetHandle<std::int64_t> _downloadSizeHandle;
    platform::signals::SignalBus& _signalBus;
    const core::GameVersion& _gameVersion;
    INetworkManager& _networkManager;
    platform::assets::IRemoteAssetSystem& _assets;
    app::AsyncManager& _asyncManager;
    EPackState _state = EPackState::None;
    double _loadingStartTime = 0;
    double _currentLoadingTime = 0;
    EPackSource _currentPackSource = EPackSource::Local;
    bool _applicationBeenClosed = false;
    std::string _lastLoadError;
    float _retryDelay = kFirstRetrySeconds;
    platform::routines::RoutineHandle _retry;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(AddressablesLevelPack::Settings, Number, Version, Size)

// A pack of an event's levels ("levelpack_<kind>_<n>" with its background
// label); its errors are not written to the error report.
class AddressablesEventLevelPack : public AddressablesLevelPack {
protected:
    AddressablesEventLevelPack(const std::string& kind, int number, std::string version,
                               AddressableManager& addressableManager, platform::signals::SignalBus& signalBus,
                               const core::GameVersion& gameVersion, INetworkManager& networkManager,
                               platform::assets::IRemoteAssetSystem& assets, app::AsyncManager& asyncManager);

    std::vector<std::string> Labels() const override { return {_preloadLabelname, _preloadLabelnameAdditionalContent}; }
    bool WritesErrors() const override { return false; }
    ui::LevelPackType PackKind() const override { return ui::LevelPackType::EventsLevels; }

private:
    std::string _preloadLabelnameAdditionalContent;
};

class AddressablesStrike5LevelPack final : public AddressablesEventLevelPack {
public:
    class Factory : public platform::di::PlaceholderFactory<AddressablesStrike5LevelPack, int, std::string> {};
    AddressablesStrike5LevelPack(int number, std::string version, AddressableManager& addressableManager,
                                 platform::signals::SignalBus& signalBus, const core::GameVersion& gameVersion,
                                 INetworkManager& networkManager, platform::assets::IRemoteAssetSystem& assets,
                                 app::AsyncManager& asyncManager)
        : AddressablesEventLevelPack("strike5", number, std::move(version), addressableManager, signalBus, gameVersion,
                                     networkManager, assets, asyncManager) {}
};

class AddressablesHalloweenLevelPack final : public AddressablesEventLevelPack {
public:
    class Factory : public platform::di::PlaceholderFactory<AddressablesHalloweenLevelPack, int, std::string> {};
    AddressablesHalloweenLevelPack(int number, std::string version, AddressableManager& addressableManager,
                                   platform::signals::SignalBus& signalBus, const core::GameVersion& gameVersion,
                                   INetworkManager& networkManager, platform::assets::IRemoteAssetSystem& assets,
                                   app::AsyncManager& asyncManager)
        : AddressablesEventLevelPack("halloween", number, std::move(version), addressableManager, signalBus,
                                     gameVersion, networkManager, assets, asyncManager) {}
};

}  // namespace online
