/*
 * Turns a level number and group into asset keys and fetches the record in a coroutine that waits
 * for one asynchronous step at a time. The three public requests differ only in the key prefix and
 * meet in Load, which holds the routine back until the asset catalogs are ready. The disposed flag
 * and the load report are shared pointers, so a routine that outlives the provider can still test
 * the flag. The report is written before the callback runs, so the receiver can read it through
 * LastLoad.
 */
#include "level/tasks/levelsettings/LevelSettingsProviderFromAddressable.h"

#include "app/scenes/ContentFileName.h"
#include "level/tasks/levelsettings/LevelSettingsJson.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Waits.h"

#include <exception>
#include <utility>
#include <vector>

namespace level {

namespace {

using Locations = std::vector<platform::assets::ResourceLocation>;

// The reader's message names the file first; the report keeps it apart.
std::string WithoutSource(const std::string& message, const std::string& file) {
    // Searching backwards from position 0 matches only at the very start: with file "a.json",
    // "a.json: bad value" becomes "bad value", and a message without the prefix is kept whole.
    const std::string prefix = file + ": ";
    return message.rfind(prefix, 0) == 0 ? message.substr(prefix.size()) : message;
}

// The strings, shared pointers and callback are taken by value so that they live in the
// coroutine's frame across the waits; assets is a reference and must outlive the routine.
platform::routines::Routine LoadRoutine(platform::assets::IRemoteAssetSystem& assets,
                                        std::string key, std::string fallbackKey, std::shared_ptr<bool> disposed,
                                        std::shared_ptr<ILevelSettingsProvider::LoadReport> report,
                                        ILevelSettingsProvider::Callback callback) {
    // Answers with nullptr and the fault, unless the provider went away meanwhile.
    auto fail = [&](std::string file, const std::string& fault) {
        if (*disposed) return;
        *report = {file, fault};
        if (callback) callback(nullptr);
    };
    auto lookup = assets.LoadResourceLocationsAsync(key);
    auto lookupDone = [lookup] { return lookup.IsDone(); };
    co_await platform::routines::WaitUntil(lookupDone);
    platform::assets::ResourceLocation location;
    // A lookup may succeed with an empty list; that counts as not found, which keeps front() away
    // from an empty result.
    if (lookup.Status() == platform::assets::AsyncOperationStatus::Succeeded && !lookup.Result().empty()) {
        location = lookup.Result().front();
    } else {
        auto fallback = assets.LoadResourceLocationsAsync(fallbackKey);
        auto fallbackDone = [fallback] { return fallback.IsDone(); };
        co_await platform::routines::WaitUntil(fallbackDone);
        if (fallback.Status() != platform::assets::AsyncOperationStatus::Succeeded || fallback.Result().empty()) {
            // Without a location there is no file name to report, so one is made from the group-A
            // key: level 7 with no prefix is reported as "Level7Settings.json".
            fail(fallbackKey + ".json", "the level's record is missing: no level pack holds it");
            co_return;
        }
        location = fallback.Result().front();
    }
    const std::string file = app::ContentFileName(location.InternalId);
    auto load = assets.LoadAssetTextAsync(location);
    auto loadDone = [load] { return load.IsDone(); };
    co_await platform::routines::WaitUntil(loadDone);
    // Disposal during the wait ends the routine before the text is parsed, the report changed or
    // the callback called.
    if (*disposed) co_return;
    if (load.Status() != platform::assets::AsyncOperationStatus::Succeeded) {
        fail(file, "the level's record cannot be read");
        co_return;
    }
    LevelSettings record;
    try {
        record = ReadLevelSettings(load.Result(), file);
    } catch (const std::exception& error) {
        fail(file, WithoutSource(error.what(), file));
        co_return;
    }
    *report = {file, {}};
    // The record lives in this routine's frame, so the pointer holds only during the call; a
    // receiver that keeps the record must copy it.
    if (callback) callback(&record);
}

}  // namespace

std::string LevelSettingsProviderFromAddressable::Key(const std::string& prefix, int level,
                                                      core::GameLevelGroup group) {
    std::string key = prefix + "Level" + std::to_string(level) + "Settings";
    // The letter is counted from 'A' by the enum's value, so the values must follow the letters:
    // value 2 gives 'C', and level 12 becomes "Level12SettingsC".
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
    // The members are copied to locals so that the lambda below captures them and not this, which
    // may be gone when the catalogs become ready.
    platform::assets::IRemoteAssetSystem* assets = &_assets;
    app::AsyncManager* async = &_asyncManager;
    std::shared_ptr<bool> disposed = _disposed;
    std::shared_ptr<LoadReport> report = _lastLoad;
    std::string key = Key(prefix, level, group);
    std::string fallbackKey = Key(prefix, level, core::GameLevelGroup::A);
    _addressableManager.GetAddressables().Then([=]() {
        if (*disposed) return;
        async->StartRoutine(LoadRoutine(*assets, key, fallbackKey, disposed, report, callback));
    });
}

}  // namespace level
