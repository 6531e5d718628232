/*
 * Switches scenes through a queue of commands and runs each single load as a routine on the
 * AsyncManager. SetCurrentSceneAsync picks the routine and returns a promise that the routine
 * settles, while _progressHandle lets GetSceneProgress read the newest load from outside. The
 * routines use the manager's members across frames, so their handles are kept in _loads for
 * Dispose to stop. Sub-scenes take a separate path: AddSubScene records the name, and the
 * scene-loaded callback set up in the constructor uses that list to decide which scenes to move.
 */
#include "app/scenes/SceneManager.h"

#include "app/async/AsyncManager.h"
#include "app/scenes/BrokenInstall.h"
#include "app/scenes/SceneManagerInstaller.h"
#include "app/scenes/SceneNoLoadedException.h"
#include "core/runtime/Exceptions.h"
#include "core/logging/LogSystem.h"
#include "devtools/diagnostics/ProfilerManager.h"
#include "core/diagnostics/TestDetector.h"
#include "platform/assets/IRemoteAssetSystem.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/scene/AsyncOperation.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Template.h"
#include "platform/log/Debug.h"
#include "platform/routines/Waits.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace app {

using platform::engine::Scene;
using platform::engine::Scenes;
using platform::promise::Promise;

namespace {

// Plain comparisons depend on no locale and accept negative char values, which std::isalpha does
// not.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The folder of the container package, whose own test scenes are not the game's.
constexpr const char* kContainerPackageFolder = "platform/di/";
constexpr const char* kTestScenePrefix = "InitTest";

}  // namespace

SceneManager::SceneManager(SceneLoaderCommand::Factory& sceneLoaderCommandFactory, AsyncManager& asyncManager,
                           platform::assets::IRemoteAssetSystem& assets, const SceneManagerSettings& settings,
                           devtools::ProfilerManager* timeProfilerManager)
    : _sceneLoaderCommandFactory(sceneLoaderCommandFactory),
      _asyncManager(&asyncManager),
      _assets(assets),
      _timeProfilerManager(timeProfilerManager),
      _sceneInBuild(settings.SceneInBuild) {
    const Scene active = Scenes::GetActiveScene();
    _currentScene = active.name();
    _isNeedToInitialize = IsNeedToInitialize(active);
    // The callback captures this, so its token must be reset before the manager goes; Dispose does
    // that first. Without the subscription, sub-scenes still load but are not moved and get no
    // collider.
    if (_isNeedToInitialize) {
        _sceneLoadedToken = Scenes::sceneLoaded().Add([this](Scene scene, platform::engine::LoadSceneMode) {
            OnSceneLoaded(scene);
        });
    }
}

// The name test must stay the same as in ExitZone, or zones would be entered without being left.
// Callers pass the requested scene name to both, not the shortened lookup key.
void SceneManager::EnterZone(const std::string& sceneName, const char* zone) {
    if (_timeProfilerManager == nullptr || sceneName.find("level") == std::string::npos) return;
    _timeProfilerManager->Enter(kLoadingProfile, zone, false);
}

void SceneManager::ExitZone(const std::string& sceneName, const char* zone) {
    if (_timeProfilerManager == nullptr || sceneName.find("level") == std::string::npos) return;
    _timeProfilerManager->Exit(kLoadingProfile, zone);
}

// True unless the active scene's name starts with the test prefix or its path holds the container
// package folder. The generic form of the path uses forward slashes, so the folder text matches on
// Windows too.
bool SceneManager::IsNeedToInitialize(const Scene& activeScene) {
    if (activeScene.name().rfind(kTestScenePrefix, 0) == 0) return false;
    return activeScene.path().generic_string().find(kContainerPackageFolder) == std::string::npos;
}

// Clearing the name drops the scene that was active at construction, so Dispose does not unload it
// unless a later load makes it current again.
void SceneManager::Initialize() {
    if (_isNeedToInitialize) _isInitialized = true;
    _currentScene.clear();
}

void SceneManager::SwitchScene(const std::string& sceneName, std::function<void(bool)> callback) {
    if (core::TestDetector::CheckTestMode()) {
        // The callback is copied into both handlers because either outcome must be able to report:
        // the loaded value on success, false on rejection.
        SetCurrentSceneAsync(sceneName)
            .Then([callback](bool loaded) {
                if (callback) callback(loaded);
            })
            .Catch([callback](std::exception_ptr error) {
                platform::log::Debug::LogException(error, "[SceneManager] direct load");
                if (callback) callback(false);
            });
        return;
    }
    std::unique_ptr<SceneLoaderCommand> command = _sceneLoaderCommandFactory.Create(sceneName, std::move(callback));
    SceneLoaderCommand& added = *command;
    // Must be read before the push. Only a command entering an empty queue is started here; a
    // later one waits until Tick removes those ahead of it.
    const bool first = _cmdQueue.empty();
    _cmdQueue.push_back(std::move(command));
    if (first) added.Start();
}

void SceneManager::Tick() {
    if (_cmdQueue.empty()) return;
    // Refers to the command object, not to the queue slot. If SwitchScene is called while the head
    // ticks, it finds the queue non-empty and only appends.
    SceneLoaderCommand& head = *_cmdQueue.front();
    if (!head.IsFinished()) {
        head.Tick();
        return;
    }
    // Removal happens one tick after the head finishes, so IsReady stays false during that gap.
    _cmdQueue.pop_front();
    if (!_cmdQueue.empty()) _cmdQueue.front()->Start();
}

// Gives 0 before the first load. The handle is kept after a load ends, so the last value stays
// readable until another load replaces it.
float SceneManager::GetSceneProgress() const {
    return _progressHandle != nullptr ? _progressHandle->GetProgressPercent() : 0.0f;
}

Promise<bool> SceneManager::SetCurrentSceneAsync(const std::string& sceneName) {
    Promise<bool> promise;
    // Checked before the SceneInBuild list, so in the editor a name such as "level_3" is rejected
    // even if it is listed there.
    if (platform::engine::Application::isEditor() && sceneName.find("level_") != std::string::npos) {
        promise.Reject(core::NotImplementedException("Not implemented LoadFromEditor"));
        return promise;
    }
    const bool inBuild = std::find(_sceneInBuild.begin(), _sceneInBuild.end(), sceneName) != _sceneInBuild.end();
    const bool started = StartLoad(inBuild ? LoadFromBuild(sceneName, promise) : LoadFromAddresables(sceneName, promise));
    // A refused start never runs the routine: nothing else would settle the promise.
    if (!started && promise.IsPending()) promise.Reject(SceneNoLoadedException());
    return promise;
}

bool SceneManager::StartLoad(platform::routines::Routine routine) {
    AsyncManager* runner = _asyncManager.Get();
    if (runner == nullptr) {
        core::LogSystem::Error("[SceneManager] no routine host: the load is dropped");
        return false;
    }
    // Drops the handles of ended routines first, so _loads does not grow with every load.
    std::erase_if(_loads, [runner](const auto& handle) { return !runner->IsRunning(handle); });
    platform::routines::RoutineHandle handle = runner->StartRoutine(std::move(routine));
    if (handle.IsEmpty()) return false;
    _loads.push_back(handle);
    return true;
}

// Both parameters are taken by value because the routine outlives the call that made it; a
// reference to the caller's string could dangle after the first wait.
platform::routines::Routine SceneManager::LoadFromBuild(std::string sceneName, Promise<bool> promise) {
    // Set before the outcome is known, so currentScene() names this scene even while it loads or
    // after it fails. LoadFromAddresables sets it only on success.
    _currentScene = sceneName;
    auto progress = std::make_shared<BuildProgressHandle>();
    _progressHandle = progress;
    std::shared_ptr<platform::engine::AsyncOperation> operation;
    try {
        operation = Scenes::LoadSceneAsync(sceneName, platform::engine::LoadSceneMode::Single);
    } catch (const std::exception& error) {
        BrokenInstall::Report("[SceneManager] The built-in scene \"" + sceneName + "\" cannot load: " + error.what());
        promise.Reject(SceneNoLoadedException());
        co_return;
    }
    // Until this assignment the progress handle has no operation and reports 0.
    progress->AsyncOperation = operation;
    core::LogSystem::Debug("[SceneManager] Start LoadFromBuild");
    EnterZone(sceneName, kBuildLoadZone);
    // The raw pointer stays valid because the routine's own operation variable holds a shared
    // reference throughout the wait.
    co_await platform::routines::WaitUntil([op = operation.get()] { return op->isDone(); });
    ExitZone(sceneName, kBuildLoadZone);
    core::LogSystem::Debug("[SceneManager] End LoadFromBuild");
    if (operation->isDone() && !operation->failed()) {
        promise.Resolve(true);
    } else {
        BrokenInstall::Report("[SceneManager] The built-in scene \"" + sceneName + "\" cannot load: " +
                              operation->error());
        promise.Reject(SceneNoLoadedException());
    }
}

platform::routines::Routine SceneManager::LoadFromAddresables(std::string sceneName, Promise<bool> promise) {
    std::string key = sceneName;
    auto progress = std::make_shared<AddressablesProgressHandle>();
    // The local shared pointer keeps the three handles alive even if a newer load replaces
    // _progressHandle, so the waits below can hold pointers into it.
    _progressHandle = progress;

    auto cached = [this](const std::string& k) -> std::optional<platform::assets::ResourceLocation> {
        auto it = _resourceLocations.find(k);
        if (it == _resourceLocations.end()) return std::nullopt;
        return it->second;
    };
    // With a cached location the loop is skipped and LocationHandle is never started, so this
    // load's progress tops out at two thirds.
    std::optional<platform::assets::ResourceLocation> location = cached(key);
    // Up to two lookups: the name, then the name without its group letter.
    for (int attempt = 0; attempt < 2 && !location; ++attempt) {
        if (attempt == 1) {
            if (!sceneName.empty() && IsAsciiLetter(sceneName.back())) key = sceneName.substr(0, sceneName.size() - 1);
            // Group scenes share one entry: once "level_3a" has been found as "level_3", a request
            // for "level_3b" fails its own lookup and then finds "level_3" here without a second
            // remote call.
            location = cached(key);
            if (location) break;
        }
        core::LogSystem::Debug("[SceneManager] Start LoadResourceLocations " + key);
        EnterZone(sceneName, kLocationsZone);
        progress->LocationHandle = _assets.LoadResourceLocationsAsync(key);
        co_await platform::routines::WaitUntil([handle = &progress->LocationHandle] { return handle->IsDone(); });
        ExitZone(sceneName, kLocationsZone);
        core::LogSystem::Debug("[SceneManager] End LoadResourceLocations " + key);
        if (progress->LocationHandle.Status() == platform::assets::AsyncOperationStatus::Succeeded &&
            !progress->LocationHandle.Result().empty()) {
            location = progress->LocationHandle.Result().front();
            _resourceLocations.insert_or_assign(key, *location);
        }
    }
    if (!location) {
        promise.Reject(SceneNoLoadedException());
        co_return;
    }

    const std::string locationText = location->InternalId.generic_string();
    core::LogSystem::Debug("[SceneManager] Start LoadScene " + locationText);
    EnterZone(sceneName, kSceneZone);
    progress->SceneHandle =
        _assets.LoadSceneAsync(*location, platform::engine::LoadSceneMode::Single, true, kRemoteLoadPriority);
    co_await platform::routines::WaitUntil([handle = &progress->SceneHandle] { return handle->IsDone(); });
    ExitZone(sceneName, kSceneZone);
    core::LogSystem::Debug("[SceneManager] End LoadScene " + locationText);

    core::LogSystem::Debug("[SceneManager] Start DownloadDependencies " + key);
    EnterZone(sceneName, kDependenciesZone);
    progress->DependenciesHandle = _assets.DownloadDependenciesAsync(key);
    co_await platform::routines::WaitUntil([handle = &progress->DependenciesHandle] { return handle->IsDone(); });
    ExitZone(sceneName, kDependenciesZone);
    core::LogSystem::Debug("[SceneManager] End DownloadDependencies " + key);

    // Only the scene handle decides the outcome, and only after the dependency wait has ended, so
    // a scene failure is reported no earlier than that.
    switch (progress->SceneHandle.Status()) {
        case platform::assets::AsyncOperationStatus::Succeeded:
            // Stores the key that was found, so after a request for "level_3b" answered by
            // "level_3", currentScene() returns "level_3".
            _currentScene = key;
            promise.Resolve(true);
            break;
        case platform::assets::AsyncOperationStatus::Failed: promise.Reject(progress->SceneHandle.OperationException()); break;
        default: promise.Reject(SceneNoLoadedException()); break;
    }
}

void SceneManager::AddSubScene(const std::string& sceneName) {
    if (GetSubSceneIndex(sceneName) >= 0) throw std::runtime_error("Scene has been added twice: " + sceneName);
    Scenes::LoadSceneAsync(sceneName, platform::engine::LoadSceneMode::Additive);
    // Recorded after the load call, so an exception from that call leaves the list unchanged and
    // the name can be added again.
    _currentSubSceneList.push_back(sceneName);
}

void SceneManager::RemoveSubScene(const std::string& sceneName) {
    auto it = std::find(_currentSubSceneList.begin(), _currentSubSceneList.end(), sceneName);
    if (it == _currentSubSceneList.end()) throw std::runtime_error("Scene has been removed, but doesn't loaded: " + sceneName);
    Scenes::UnloadSceneAsync(sceneName);
    _currentSubSceneList.erase(it);
}

int SceneManager::GetSubSceneIndex(const std::string& sceneName) const {
    auto it = std::find(_currentSubSceneList.begin(), _currentSubSceneList.end(), sceneName);
    return it == _currentSubSceneList.end() ? -1 : static_cast<int>(it - _currentSubSceneList.begin());
}

void SceneManager::OnSceneLoaded(Scene scene) {
    const int index = GetSubSceneIndex(scene.name());
    if (index < 0) return;
    // The first sub-scene has index 0 and moves to z -100, the third has index 2 and moves to z
    // -300. Scenes missing from the list have index -1 and were left in place above.
    const platform::engine::Vector3 offset{0.0f, 0.0f, -kSubSceneSpacing * static_cast<float>(index + 1)};
    for (platform::engine::SceneObject* root : scene.GetRootGameObjects()) root->transform().Translate(offset);
    const Scene previous = Scenes::GetActiveScene();
    // The sub-scene is active only while its collider is made. The catch below lets a failed
    // template load still reach the line that restores the previous scene.
    Scenes::SetActiveScene(scene);
    try {
        platform::engine::SceneObject& collider =
            platform::engine::Object::Instantiate(platform::engine::Template::Load(kSubSceneCollider));
        collider.transform().Translate(offset);
    } catch (const std::exception& error) {
        platform::log::Debug::LogException(error, "[SceneManager] sub-scene collider");
    }
    Scenes::SetActiveScene(previous);
}

// Order matters: the callback and the routines go first, since both use this manager and could
// otherwise run during the unloads. If the AsyncManager is already gone, the handles are simply
// dropped.
void SceneManager::Dispose() {
    _sceneLoadedToken.Reset();
    if (AsyncManager* runner = _asyncManager.Get()) {
        for (const auto& handle : _loads) runner->StopRoutine(handle);
    }
    _loads.clear();
    _cmdQueue.clear();
    // The engine refuses to unload the last loaded scene; at shutdown the
    // host unloads everything itself.
    auto unload = [](const std::string& name) {
        const Scene scene = Scenes::GetSceneByName(name);
        if (scene.IsValid() && scene.isLoaded() && Scenes::sceneCount() > 1) Scenes::UnloadSceneAsync(scene);
    };
    for (const std::string& name : _currentSubSceneList) unload(name);
    // A current scene that is also in the sub-scene list was handled by the loop above, so it is
    // not unloaded twice.
    if (!_currentScene.empty() && GetSubSceneIndex(_currentScene) < 0) unload(_currentScene);
}

}  // namespace app
