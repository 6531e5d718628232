#pragma once
// The root context of the game: one container for the whole run, on a kept
// scene object "ProjectContext" (it survives scene switches), and the driver
// of the scene contexts.
//
//   platform::di::InstallerRegistry installers;
//   installers.Register<GameManagerInstaller>("GameManagerInstaller");
//   auto& project = platform::di::ProjectContext::Create(host, std::move(installers),
//                                                        {"GameManagerInstaller", "SaveManagerInstaller"});
//   platform::engine::Scenes::LoadScene("menu");   // its SceneContext is built as it loads
//
// Protocol: Create registers the context components ("SceneContext",
// "ObjectContext") with the host's registry, runs the named installers,
// builds and starts the container (a failure destroys the object again and
// throws), builds and starts the scene context of every scene already loaded,
// and from then on of every scene that loads (see SceneContext). It may be
// called from a scene's sceneActivating (a context made when the first scene
// that needs one loads): that scene's context is built at once and started
// at its sceneLoaded. New objects of its bindings go under the
// "ProjectContext" object. It is torn down when that object is destroyed, at
// the latest when the Host goes, after every scene context. One per Host.
//
// A scene context that fails to build or to start is logged with the
// scene's name (the scene stays loaded without it, or with it half
// started), unless the scene-failure handler takes the failure over by
// answering true: the game turns the failure of a level's context into the
// refusal of that level.

#include "platform/di/InstallerRegistry.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/scene/Scene.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::engine {
class Host;
}

namespace platform::di {

class DiContainer;

class ProjectContext final : public engine::Component {
public:
    static ProjectContext& Create(engine::Host& host, InstallerRegistry installers,
                                  std::vector<std::string> installerNames);
    // The live project context of the current Host, or nullptr.
    static ProjectContext* Find();

    ProjectContext();
    ~ProjectContext() override;

    DiContainer& Container() const { return *_container; }
    InstallerRegistry& Installers() { return _installers; }

    // The scene whose context failed, and the error's text.
    using SceneFailureHandler = std::function<bool(engine::Scene scene, const std::string& error)>;
    void SetSceneFailureHandler(SceneFailureHandler handler) { _sceneFailureHandler = std::move(handler); }

protected:
    void OnDestroy() override;

private:
    friend class SceneContext;
    void Teardown();
    void BuildScene(engine::Scene scene);
    void StartScene(engine::Scene scene);
    void TeardownScene(engine::Scene scene);
    // Keeps a disposed scene container until its scene has unloaded.
    void Retire(int sceneHandle, std::unique_ptr<DiContainer> container);
    void FreeRetired(int sceneHandle);
    // Hands the failure to the handler, else logs it.
    void SceneFailed(engine::Scene scene, const std::exception_ptr& error);

    InstallerRegistry _installers;
    SceneFailureHandler _sceneFailureHandler;
    std::unique_ptr<DiContainer> _container;
    std::vector<std::pair<int, std::unique_ptr<DiContainer>>> _retired;
    engine::CallbackToken _destroying;
    engine::CallbackToken _sceneActivating;
    engine::CallbackToken _sceneLoaded;
    engine::CallbackToken _sceneUnloading;
    engine::CallbackToken _sceneUnloaded;
};

}  // namespace platform::di
