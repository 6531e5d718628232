#pragma once
// The project-wide scene switcher: replaces the content scene (menu, a
// level, the intro) while the project context lives on.
//
// SwitchScene queues a SceneLoaderCommand (fade in, unload signal, load,
// fade out); the queue runs in Tick, one command at a time: the head is
// ticked until it is Finished, then removed, and the next one is started
// (it advances from the following tick on). IsReady is true when the queue
// is empty. In test mode (core::TestDetector) SwitchScene loads directly,
// without queue, fader or signals.
//
// SetCurrentSceneAsync loads one scene: a name in SceneInBuild comes from
// the app package (content/scenes/), any other from the remote asset system
// by key. A remote lookup that finds nothing for a name ending in a letter
// (a level-group scene) looks again without that letter; the first location
// found for a key is cached for the manager's life. A load that finds
// nothing, or fails, rejects (SceneNoLoadedException or the asset system's
// failure); a SceneInBuild scene that fails is also a broken install
// (BrokenInstall). GetSceneProgress reports the most recent load.
//
// While the requested name holds "level", each phase of a load is also timed
// as a zone of the "LevelLoading" profile, which the level-loading state
// opens (without it, or without a profiler, nothing is timed).
//
// Sub-scenes (AddSubScene) load beside the others; when one has loaded, its
// roots and a "SubSceneCollider" template instance are moved (index + 1) x
// 100 units along (0, 0, -1).

#include "app/scenes/IProgressHandle.h"
#include "app/scenes/SceneLoaderCommand.h"
#include "platform/assets/ResourceLocation.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/scene/Scene.h"
#include "platform/promise/Promise.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::assets {
class IRemoteAssetSystem;
}
namespace devtools {
class ProfilerManager;
}

namespace app {

class AsyncManager;
struct SceneManagerSettings;

class SceneManager : public platform::di::IInitializable, public platform::di::ITickable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable,
                                                platform::di::IDisposable>;
    using Inject = platform::di::Inject<SceneLoaderCommand::Factory&, AsyncManager&, platform::assets::IRemoteAssetSystem&,
                                        const SceneManagerSettings&, devtools::ProfilerManager*>;
    SceneManager(SceneLoaderCommand::Factory& sceneLoaderCommandFactory, AsyncManager& asyncManager,
                 platform::assets::IRemoteAssetSystem& assets, const SceneManagerSettings& settings,
                 devtools::ProfilerManager* timeProfilerManager = nullptr);

    static constexpr int kRemoteLoadPriority = 100;
    static constexpr float kSubSceneSpacing = 100.0f;
    static constexpr const char* kSubSceneCollider = "SubSceneCollider";
    static constexpr const char* kLoadingProfile = "LevelLoading";
    static constexpr const char* kBuildLoadZone = "Load scene from build";
    static constexpr const char* kLocationsZone = "LoadResourceLocations";
    static constexpr const char* kSceneZone = "LoadScene";
    static constexpr const char* kDependenciesZone = "DownloadDependencies";

    // The callback (may be empty) gets true when the requested scene loaded,
    // false when it failed (the menu scene is then shown instead).
    void SwitchScene(const std::string& sceneName, std::function<void(bool)> callback);
    bool IsReady() const { return _cmdQueue.empty(); }
    bool IsInitialized() const { return _isInitialized; }
    float GetSceneProgress() const;
    const std::string& currentScene() const { return _currentScene; }

    platform::promise::Promise<bool> SetCurrentSceneAsync(const std::string& sceneName);

    // std::runtime_error "Scene has been added twice: <name>".
    void AddSubScene(const std::string& sceneName);
    // std::runtime_error "Scene has been removed, but doesn't loaded: <name>".
    void RemoveSubScene(const std::string& sceneName);
    int GetSubSceneIndex(const std::string& sceneName) const;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    platform::routines::Routine LoadFromBuild(std::string sceneName, platform::promise::Promise<bool> promise);
    platform::routines::Routine LoadFromAddresables(std::string sceneName, platform::promise::Promise<bool> promise);
    // False when the routine host refused it.
    bool StartLoad(platform::routines::Routine routine);
    void OnSceneLoaded(platform::engine::Scene scene);
    static bool IsNeedToInitialize(const platform::engine::Scene& activeScene);
    // Enter or leave a zone of the loading profile for a load of sceneName.
    void EnterZone(const std::string& sceneName, const char* zone);
    void ExitZone(const std::string& sceneName, const char* zone);

    std::deque<std::unique_ptr<SceneLoaderCommand>> _cmdQueue;
    std::vector<std::string> _currentSubSceneList;
    SceneLoaderCommand::Factory& _sceneLoaderCommandFactory;
    // Weak: the manager's object may go before this service is disposed.
    platform::engine::ObjectRef<AsyncManager> _asyncManager;
    platform::assets::IRemoteAssetSystem& _assets;
    devtools::ProfilerManager* _timeProfilerManager;
    std::string _currentScene;
    std::vector<std::string> _sceneInBuild;
    bool _isNeedToInitialize = true;
    bool _isInitialized = false;
    std::shared_ptr<IProgressHandle> _progressHandle;
    std::map<std::string, platform::assets::ResourceLocation> _resourceLocations;
    std::vector<platform::routines::RoutineHandle> _loads;
    platform::engine::CallbackToken _sceneLoadedToken;
};

}  // namespace app
