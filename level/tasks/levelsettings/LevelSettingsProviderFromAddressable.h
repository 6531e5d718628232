#pragma once
// The level-settings provider over remote asset groups. Each operation waits
// for the asset catalogs (the asset manager's readiness promise), then, in a
// routine on the shared runner, looks up "{prefix}Level{n}Settings{group}"
// (prefix "", "Strike" or "HalloweenEvent"; group suffix empty for A, else
// the letter), falls back to the group-A key when nothing is found, and
// loads the record at the first location. Unless the provider is disposed,
// the callback gets the record, or nullptr when nothing is found, the load
// fails or the record does not read; LastLoad then names the file and the
// fault (nothing is logged here: the receiver reports it).

#include "app/async/AsyncManager.h"
#include "level/tasks/levelsettings/ILevelSettingsProvider.h"
#include "online/packs/AddressableManager.h"
#include "platform/assets/IRemoteAssetSystem.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

#include <memory>
#include <string>

namespace level {

class LevelSettingsProviderFromAddressable : public ILevelSettingsProvider, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<ILevelSettingsProvider, platform::di::IDisposable>;
    using Inject = platform::di::Inject<online::AddressableManager&, platform::assets::IRemoteAssetSystem&,
                                        app::AsyncManager&>;
    LevelSettingsProviderFromAddressable(online::AddressableManager& addressableManager,
                                         platform::assets::IRemoteAssetSystem& assets, app::AsyncManager& asyncManager)
        : _addressableManager(addressableManager), _assets(assets), _asyncManager(asyncManager) {}
    ~LevelSettingsProviderFromAddressable() override { *_disposed = true; }

    void GetLevelSettings(int level, core::GameLevelGroup group, Callback callback) override;
    void GetStrikeLevelSettings(int level, core::GameLevelGroup group, Callback callback) override;
    void GetHalloweenLevelSettings(int level, core::GameLevelGroup group, Callback callback) override;
    void Dispose() override { *_disposed = true; }
    const LoadReport& LastLoad() const override { return *_lastLoad; }

    // "{prefix}Level{level}Settings{suffix}".
    static std::string Key(const std::string& prefix, int level, core::GameLevelGroup group);

private:
    void Load(std::string prefix, int level, core::GameLevelGroup group, Callback callback);

    online::AddressableManager& _addressableManager;
    platform::assets::IRemoteAssetSystem& _assets;
    app::AsyncManager& _asyncManager;
    std::shared_ptr<bool> _disposed = std::make_shared<bool>(false);
    std::shared_ptr<LoadReport> _lastLoad = std::make_shared<LoadReport>();
};

}  // namespace level
