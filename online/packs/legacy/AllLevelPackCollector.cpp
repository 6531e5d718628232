/*
 * Creates the numbered packs, queues them in the offline loader and answers level, comics and
 * scene requests by asking the listed packs in number order. Initialize must run first, as the
 * list is empty until then. Settings and scene lookups stop at the first pack that has the level,
 * while a comics lookup by name goes to each listed pack. A shared flag tells waiting routines
 * that the collector is gone.
 */
#include "online/packs/legacy/AllLevelPackCollector.h"

#include "app/async/AsyncManager.h"
#include "core/enums/GameLevelGroup.h"
#include "core/runtime/GameVersion.h"
#include "level/tasks/LevelSettings.h"
#include "level/tasks/levelsettings/LevelSettingsJson.h"
#include "online/packs/legacy/PackLoaderOfflineService.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Waits.h"

#include <algorithm>
#include <stdexcept>

namespace online {

AllLevelPackCollector::AllLevelPackCollector(LevelPack::Factory& levelPackFactory,
                                             PackLoaderOfflineService& packLoaderOfflineService,
                                             app::AsyncManager& asyncManager, int countPack,
                                             const core::GameVersion& version, save::ISaveManager* saveManager)
    : _levelPackFactory(levelPackFactory),
      _packLoaderOfflineService(packLoaderOfflineService),
      _asyncManager(asyncManager),
      _countPack(countPack),
      _version(version),
      _saveManager(saveManager) {}

// The flag drops first, so a routine that resumes later leaves without touching this object. The
// loader then lets go of each pack made, including those pruned from the list, before the members
// that own them are destroyed.
AllLevelPackCollector::~AllLevelPackCollector() {
    *_alive = false;
    for (auto& pack : _created) _packLoaderOfflineService.Remove(*pack);
}

void AllLevelPackCollector::Initialize() {
    _allPacksList.clear();
    // Every pack from 1 to the count.
    for (int number = 1; number <= _countPack; ++number) {
        _created.push_back(_levelPackFactory.Create(number, _version.Version));
        LevelPack& pack = *_created.back();
        _packLoaderOfflineService.Load(pack);
        _allPacksList.push_back(&pack);
        // One routine starts for each pack. Filtering again is harmless, because a later run only
        // drops packs that are not in state Loaded.
        _asyncManager.StartRoutine(PruneRoutine());
    }
}

platform::routines::Routine AllLevelPackCollector::PruneRoutine() {
    // The routine holds its own share of the flag, so the flag can still be read after the
    // collector is destroyed. The wait tests it before it reaches for the loader through this.
    std::shared_ptr<bool> alive = _alive;
    auto loading = [this, alive] { return *alive && _packLoaderOfflineService.IsLoading(); };
    co_await platform::routines::WaitWhile(loading);
    if (!*alive) co_return;
    std::vector<LevelPack*> loaded;
    for (LevelPack* pack : _allPacksList)
        if (pack->GetState() == LevelPack::EState::Loaded) loaded.push_back(pack);
    _allPacksList = std::move(loaded);
}

// The asset is read at once, without waiting on the request. An absent or unreadable record gives
// the callback null, but when no listed pack has the level the callback is not called at all.
void AllLevelPackCollector::GetLevelSettings(int level, core::GameLevelGroup group, Callback callback) {
    for (LevelPack* pack : _allPacksList) {
        auto request = pack->TryGetLevelSettings(level, group);
        if (!request) continue;
        std::optional<level::LevelSettings> record;
        if (request->asset) {
            try {
                record = level::ReadLevelSettings(*request->asset, request->name);
            } catch (const std::exception&) {
            }
        }
        // The pointer refers to a local record and is valid only during the callback; a receiver
        // that needs it longer must copy the record.
        if (callback) callback(record ? &*record : nullptr);
        return;
    }
}

void AllLevelPackCollector::GetStrikeLevelSettings(int, core::GameLevelGroup, Callback) { throw std::logic_error(""); }

void AllLevelPackCollector::GetHalloweenLevelSettings(int, core::GameLevelGroup, Callback) {
    throw std::logic_error("");
}

// The callback may run more than once if several packs hold the comics.
void AllLevelPackCollector::GetComicsForNameAsync(const std::string& name, SpriteCallback callback) {
    for (LevelPack* pack : _allPacksList) pack->GetComicsFromLevelPack(name, callback);
}

void AllLevelPackCollector::GetComicsForLevelAsync(int level, SpriteCallback callback) {
    // Group A decides the comics name whatever group the player is in. GetLevelSettings calls back
    // before it returns, so capturing this is sound here.
    GetLevelSettings(level, core::GameLevelGroup::A, [this, callback](const level::LevelSettings* settings) {
        if (settings != nullptr) GetComicsForNameAsync(settings->ComicsName, callback);
    });
}

// Test the result, not the name: after a miss sceneName holds the last name tried, such as
// "level_12", and it is empty only if no pack is listed.
std::shared_ptr<platform::engine::AsyncOperation> AllLevelPackCollector::GetCurrentScene(int level,
                                                                                        core::GameLevelGroup group,
                                                                                        std::string& sceneName) {
    sceneName.clear();
    for (LevelPack* pack : _allPacksList) {
        if (auto operation = pack->TryGetLevel(level, group, sceneName)) return operation;
    }
    return nullptr;
}

bool AllLevelPackCollector::ContainsScene(int level) const {
    return std::any_of(_allPacksList.begin(), _allPacksList.end(),
                       [level](const LevelPack* pack) { return pack->ContainsScene(level); });
}

}  // namespace online
