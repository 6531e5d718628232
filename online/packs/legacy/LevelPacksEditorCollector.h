/*
 * Answers the pack, loader, settings and comics interfaces with constants: queries return fixed
 * values, calls to load, save or remove do nothing, and content requests throw through
 * NotImplemented.
 */
#pragma once
// The older pack collection for runs inside the editor, where levels are not
// packed: every question about packs answers "loaded", every content request
// fails with "Not implemented <operation>".

#include "level/tasks/levelsettings/ILevelSettingsProvider.h"
#include "online/packs/ILoader.h"
#include "online/packs/IPackCollector.h"
#include "platform/di/Inject.h"
#include "story/comics/IComicsProvider.h"

#include <stdexcept>

namespace save {
class ISaveManager;
}
namespace platform::engine {
class AsyncOperation;
}

namespace online {

// Has no order of calls to respect: no method changes the object, so an answer never depends on
// what was called before.
class LevelPacksEditorCollector final : public IPackCollector,
                                        public ILoader,
                                        public level::ILevelSettingsProvider,
                                        public story::IComicsProvider {
public:
    using Inject = platform::di::Inject<save::ISaveManager*>;
    explicit LevelPacksEditorCollector(save::ISaveManager* saveManager) : _saveManager(saveManager) {}

    bool IsLoadedCurrentLevelPack(EPackType) override { return true; }
    // The two load calls differ: asking for the next pack gives None, as nothing gets started,
    // while asking for a given level gives Complete, so its caller can go straight on.
    ECheckingPackState TryLoadNextLevelPack(EPackType) override { return ECheckingPackState::None; }
    ECheckingPackState TryLoadLevelPack(int, EPackType) override { return ECheckingPackState::Complete; }
    bool IsLoadedAllLevelPacks() override { return true; }
    bool IsLoadingAllLevelPacks() override { return true; }
    void LoadAllLevelPacks() override {}
    void SaveSettings() override {}
    bool IsLoadedLevelPackForLevel(int, EPackType) override { return true; }
    void RemoveAllPack() override {}
    // Uses the same two keys as LevelPacksCollector, so code that reads "url" and "error" works
    // with either collection.
    std::map<std::string, std::string> GetLastLoadInfo() override { return {{"url", "local"}, {"error", ""}}; }

    // Full progress, zero size and "not loading" belong together: code that waits for a download
    // to finish finds it finished at the first look.
    float GetDownloadProgress() override { return 1.0f; }
    float GetDownloadSize() override { return 0.0f; }
    bool IsLoadingLevelPack() override { return false; }
    bool IsLoadingCurrentLevelPack(int) override { return false; }
    double GetPackDownloadTime() override { return 0; }

    // This and the other content requests throw std::logic_error at the call itself; the callback
    // is never run, so a caller can't count on a null result instead.
    void GetLevelSettings(int, core::GameLevelGroup, Callback) override { NotImplemented("GetLevelSettings"); }
    void GetStrikeLevelSettings(int, core::GameLevelGroup, Callback) override {
        NotImplemented("GetStrikeLevelSettings");
    }
    void GetHalloweenLevelSettings(int, core::GameLevelGroup, Callback) override {
        NotImplemented("GetHalloweenLevelSettings");
    }
    void GetComicsForNameAsync(const std::string&, SpriteCallback) override { NotImplemented("GetComicsForNameAsync"); }
    void GetComicsForLevelAsync(int, SpriteCallback) override { NotImplemented("GetComicsForLevelAsync"); }
    // Needs no return statement, because NotImplemented is declared noreturn.
    platform::engine::AsyncOperation* GetCurrentScene(int, core::GameLevelGroup, std::string&) {
        NotImplemented("GetCurrentScene");
    }
    bool ContainsScene(int) const { return true; }

private:
    // The noreturn mark tells the compiler that control does not come back, which GetCurrentScene
    // relies on; a version that returned would break that promise.
    [[noreturn]] static void NotImplemented(const char* operation) {
        throw std::logic_error(std::string("Not implemented ") + operation);
    }

    save::ISaveManager* _saveManager;
};

}  // namespace online
