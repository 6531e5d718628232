#pragma once
// The older pack collection that loads every pack from the device or the
// app package at start (through the offline loader) and answers every
// question about packs with yes; once the loader is done only the packs
// that loaded stay in the list. Initialize, then the contracts. Main thread
// only.

#include "level/tasks/levelsettings/ILevelSettingsProvider.h"
#include "online/packs/IPackCollector.h"
#include "online/packs/legacy/LevelPack.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "story/comics/IComicsProvider.h"

#include <memory>
#include <vector>

namespace app {
class AsyncManager;
}
namespace core {
struct GameVersion;
}
namespace platform::routines {
class Routine;
}
namespace save {
class ISaveManager;
}

namespace online {

class PackLoaderOfflineService;

class AllLevelPackCollector final : public IPackCollector,
                                    public level::ILevelSettingsProvider,
                                    public story::IComicsProvider,
                                    public platform::di::IInitializable {
public:
    using Inject = platform::di::Inject<LevelPack::Factory&, PackLoaderOfflineService&, app::AsyncManager&,
                                        platform::di::Id<"CountPack", int>, const core::GameVersion&,
                                        save::ISaveManager*>;
    AllLevelPackCollector(LevelPack::Factory& levelPackFactory, PackLoaderOfflineService& packLoaderOfflineService,
                          app::AsyncManager& asyncManager, int countPack, const core::GameVersion& version,
                          save::ISaveManager* saveManager);
    ~AllLevelPackCollector() override;

    void Initialize() override;

    bool IsLoadedCurrentLevelPack(EPackType) override { return true; }
    ECheckingPackState TryLoadNextLevelPack(EPackType) override { return ECheckingPackState::None; }
    ECheckingPackState TryLoadLevelPack(int, EPackType) override { return ECheckingPackState::None; }
    bool IsLoadedAllLevelPacks() override { return true; }
    bool IsLoadingAllLevelPacks() override { return true; }
    void LoadAllLevelPacks() override {}
    void SaveSettings() override {}
    bool IsLoadedLevelPackForLevel(int, EPackType) override { return true; }
    void RemoveAllPack() override {}
    std::map<std::string, std::string> GetLastLoadInfo() override { return {{"url", "local"}, {"error", ""}}; }

    void GetLevelSettings(int level, core::GameLevelGroup group, Callback callback) override;
    void GetStrikeLevelSettings(int level, core::GameLevelGroup group, Callback callback) override;
    void GetHalloweenLevelSettings(int level, core::GameLevelGroup group, Callback callback) override;

    void GetComicsForNameAsync(const std::string& name, SpriteCallback callback) override;
    void GetComicsForLevelAsync(int level, SpriteCallback callback) override;

    std::shared_ptr<platform::engine::AsyncOperation> GetCurrentScene(int level, core::GameLevelGroup group,
                                                                      std::string& sceneName);
    bool ContainsScene(int level) const;
    // The packs listed now.
    const std::vector<LevelPack*>& Packs() const { return _allPacksList; }

private:
    platform::routines::Routine PruneRoutine();

    std::vector<LevelPack*> _allPacksList;
    // Every pack made, listed or not: the loader may still hold them.
    std::vector<std::unique_ptr<LevelPack>> _created;
    LevelPack::Factory& _levelPackFactory;
    PackLoaderOfflineService& _packLoaderOfflineService;
    app::AsyncManager& _asyncManager;
    int _countPack;
    const core::GameVersion& _version;
    save::ISaveManager* _saveManager;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace online
