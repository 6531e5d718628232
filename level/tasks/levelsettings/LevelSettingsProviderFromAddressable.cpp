#include "level/tasks/levelsettings/LevelSettingsProviderFromAddressable.h"

#include "core/logging/LogSystem.h"
#include "level/tasks/levelsettings/LevelSettingsJson.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Waits.h"

#include <exception>
#include <utility>
#include <vector>

namespace level {

namespace {

using Locations = std::vector<online::ResourceLocation>;

platform::routines::Routine LoadRoutine(online::IRemoteAssetSystem& assets, online::IAssetLoader& loader,
                                        std::string key, std::string fallbackKey, std::shared_ptr<bool> disposed,
                                        ILevelSettingsProvider::Callback callback) {
    auto lookup = assets.LoadResourceLocationsAsync(key);
    auto lookupDone = [lookup] { return lookup.IsDone(); };
    co_await platform::routines::WaitUntil(lookupDone);
    online::ResourceLocation location;
    if (lookup.Status() == online::AsyncOperationStatus::Succeeded && !lookup.Result().empty()) {
        location = lookup.Result().front();
    } else {
        auto fallback = assets.LoadResourceLocationsAsync(fallbackKey);
        auto fallbackDone = [fallback] { return fallback.IsDone(); };
        co_await platform::routines::WaitUntil(fallbackDone);
        if (fallback.Status() != online::AsyncOperationStatus::Succeeded || fallback.Result().empty()) co_return;
        location = fallback.Result().front();
    }
    auto load = loader.LoadAssetTextAsync(location);
    auto loadDone = [load] { return load.IsDone(); };
    co_await platform::routines::WaitUntil(loadDone);
    if (*disposed) co_return;
    if (load.Status() != online::AsyncOperationStatus::Succeeded) {
        core::LogSystem::Error("[LevelSettingsProviderFromAddressable] " + location.PrimaryKey + " did not load");
        co_return;
    }
    LevelSettings record;
    try {
        record = platform::json::FromJsonText<LevelSettings>(load.Result(), location.InternalId.string());
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("[LevelSettingsProviderFromAddressable] ") + error.what());
        co_return;
    }
    if (callback) callback(&record);
}

}  // namespace

std::string LevelSettingsProviderFromAddressable::Key(const std::string& prefix, int level,
                                                      core::GameLevelGroup group) {
    std::string key = prefix + "Level" + std::to_string(level) + "Settings";
    if (group != core::GameLevelGroup::A) key += static_cast<char>('A' + static_cast<int>(group));
    return key;
}

void LevelSettingsProviderFromAddressable::GetLevelSettings(int level, core::GameLevelGroup group, Callback callback) {
    Load("", level, group, std::move(callback));
}

void LevelSettingsProviderFromAddressable::GetStrikeLevelSettings(int level, core::GameLevelGroup group,
                                                                  Callback callback) {
    Load("Strike", level, group, std::move(callback));
}

void LevelSettingsProviderFromAddressable::GetHalloweenLevelSettings(int level, core::GameLevelGroup group,
                                                                     Callback callback) {
    Load("HalloweenEvent", level, group, std::move(callback));
}

void LevelSettingsProviderFromAddressable::Load(std::string prefix, int level, core::GameLevelGroup group,
                                                Callback callback) {
    online::IRemoteAssetSystem* assets = &_assets;
    online::IAssetLoader* loader = &_loader;
    app::AsyncManager* async = &_asyncManager;
    std::shared_ptr<bool> disposed = _disposed;
    std::string key = Key(prefix, level, group);
    std::string fallbackKey = Key(prefix, level, core::GameLevelGroup::A);
    _addressableManager.PromiseApi().Then([=]() {
        if (*disposed) return;
        async->StartRoutine(LoadRoutine(*assets, *loader, key, fallbackKey, disposed, callback));
    });
}

}  // namespace level
