#pragma once
// The level-settings provider over the shared content bundles: asks the
// bundle provider for "Assets/Levels/{n}/Level{n}Settings{group}" (main line
// and challenge) or "Assets/LevelsStrike5/{n}/StrikeLevel{n}Settings{group}"
// (five-streak; group suffix empty for A, else the letter) and passes the
// record on unless disposed; a missing asset or one that does not read is
// passed on as nullptr, LastLoad naming the asset and the fault. Seasonal levels are not kept in bundles: that operation
// throws NotImplementedException.

#include "level/tasks/levelsettings/ILevelSettingsProvider.h"
#include "online/packs/IBundleProvider.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

#include <memory>
#include <string>

namespace level {

class LevelSettingsProviderFromBundle : public ILevelSettingsProvider, public platform::di::IDisposable {
public:
    static constexpr const char* kLevelsFolder = "Assets/Levels/";
    static constexpr const char* kStrikeLevelsFolder = "Assets/LevelsStrike5/";

    using Interfaces = platform::di::Interfaces<ILevelSettingsProvider, platform::di::IDisposable>;
    using Inject = platform::di::Inject<online::IBundleProvider&>;
    explicit LevelSettingsProviderFromBundle(online::IBundleProvider& bundleProvider)
        : _bundleProvider(bundleProvider) {}
    ~LevelSettingsProviderFromBundle() override { *_disposed = true; }

    void GetLevelSettings(int level, core::GameLevelGroup group, Callback callback) override;
    void GetStrikeLevelSettings(int level, core::GameLevelGroup group, Callback callback) override;
    void GetHalloweenLevelSettings(int level, core::GameLevelGroup group, Callback callback) override;
    void Dispose() override { *_disposed = true; }
    const LoadReport& LastLoad() const override { return *_lastLoad; }

    static std::string LevelPath(int level, core::GameLevelGroup group);
    static std::string StrikeLevelPath(int level, core::GameLevelGroup group);

private:
    void Load(const std::string& path, Callback callback);

    online::IBundleProvider& _bundleProvider;
    std::shared_ptr<bool> _disposed = std::make_shared<bool>(false);
    std::shared_ptr<LoadReport> _lastLoad = std::make_shared<LoadReport>();
};

}  // namespace level
