/*
 * Creates the root container that lasts for the run and drives the scene contexts from the
 * engine's scene callbacks. Create builds and starts the root first, then subscribes, then catches
 * up on the scenes already loaded. After that, activating builds a scene's context, loaded starts
 * it, unloading tears it down and unloaded frees its retired containers. Exceptions from building
 * or starting a scene context go to SceneFailed.
 */
#include "platform/di/ProjectContext.h"

#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SceneContext.h"
#include "platform/di/detail/ContainerState.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/log/Debug.h"

#include <exception>

namespace platform::di {

namespace {

// The first SceneContext of the scene; later ones are reported.
SceneContext* FindSceneContext(const engine::Scene& scene, bool report) {
    SceneContext* first = nullptr;
    for (engine::SceneObject* root : scene.GetRootGameObjects()) {
        for (SceneContext* context : root->GetComponentsInChildren<SceneContext>(true)) {
            if (first == nullptr) {
                // The first match in root order wins. Only BuildScene asks for a report, so
                // starting and tearing down do not log the duplicates again.
                first = context;
            } else if (report) {
                log::Debug::LogError("Scene '" + scene.name() + "' has a second SceneContext on '" + context->name() +
                                         "'; only the one on '" + first->name() + "' is built",
                                     "SceneContext");
            }
        }
    }
    return first;
}

std::string SceneLabel(const engine::Scene& scene) { return "scene context of '" + scene.name() + "'"; }

}  // namespace

ProjectContext::ProjectContext() = default;

ProjectContext::~ProjectContext() {
    // Disposes first, then frees the retired scene containers, newest first, so that the root
    // container is the last to go.
    Teardown();
    while (!_retired.empty()) _retired.pop_back();
    _container.reset();
}

ProjectContext* ProjectContext::Find() { return engine::Object::FindObjectOfType<ProjectContext>(true); }

ProjectContext& ProjectContext::Create(engine::Host& host, InstallerRegistry installers,
                                       std::vector<std::string> installerNames) {
    // Find and SceneObject::Create take no host, so the host passed in has to be the current one.
    if (&engine::Host::Current() != &host) throw DiException("ProjectContext::Create needs the current Host");
    if (Find() != nullptr) throw DiException("this Host already has a project context");
    RegisterContextComponents(host.Components());

    engine::SceneObject& object = engine::SceneObject::Create("ProjectContext");
    engine::Object::DontDestroyOnLoad(&object);
    ProjectContext& context = object.AddComponent<ProjectContext>();
    context._installers = std::move(installers);
    try {
        context._container = std::make_unique<DiContainer>(nullptr);
        context._container->Configure(&object, &object, "project context");
        // Points at the context's own member, not at the parameter it was moved from, so the
        // address holds as long as the context lives.
        detail::ContainerAccess::StateOf(*context._container)->tree->installers = &context._installers;
        context._destroying = object.OnDestroying().Add([&context](engine::SceneObject&) { context.Teardown(); });
        for (const std::string& name : installerNames) context._container->Install(name);
        context._container->BuildCore({&object}, &object);
        context._container->Start();
    } catch (...) {
        // Disposes the container while its object still exists, then removes the object and passes
        // the error on. No scene callback has been added yet.
        context.Teardown();
        engine::Object::DestroyImmediate(&object);
        throw;
    }

    // Added only after the root has started, so no scene context is built on a half-built root.
    context._sceneActivating = engine::Scenes::sceneActivating().Add([&context](engine::Scene scene) { context.BuildScene(scene); });
    context._sceneLoaded = engine::Scenes::sceneLoaded().Add(
        [&context](engine::Scene scene, engine::LoadSceneMode) { context.StartScene(scene); });
    context._sceneUnloading = engine::Scenes::sceneUnloading().Add([&context](engine::Scene scene) { context.TeardownScene(scene); });
    context._sceneUnloaded = engine::Scenes::sceneUnloaded().Add([&context](engine::Scene scene) { context.FreeRetired(scene.handle()); });
    // A scene whose objects have not woken yet (Create called from its
    // sceneActivating) starts at its sceneLoaded, like any other.
    for (int i = 0; i < engine::Scenes::sceneCount(); ++i) {
        const engine::Scene scene = engine::Scenes::GetSceneAt(i);
        // Skips a scene whose context already has a container, so one that a callback reached
        // first is not built twice.
        context.BuildScene(scene);
        if (scene.isAwake()) context.StartScene(scene);
    }
    return context;
}

void ProjectContext::OnDestroy() { Teardown(); }

// Runs from the destroying callback, OnDestroy, the destructor and a failed Create, so it must
// bear repeating. The scene callbacks are dropped first, so none arrives during or after the
// disposal.
void ProjectContext::Teardown() {
    _sceneActivating.Reset();
    _sceneLoaded.Reset();
    _sceneUnloading.Reset();
    _sceneUnloaded.Reset();
    if (_container) _container->Dispose();
}

void ProjectContext::BuildScene(engine::Scene scene) {
    if (!_container || _container->IsDisposed()) return;
    SceneContext* context = FindSceneContext(scene, true);
    if (context == nullptr || context->Container() != nullptr) return;
    try {
        context->Build(*this);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // The failed context is retired before the handler hears of the failure.
        context->Retire();
        SceneFailed(scene, error);
    }
}

// An exception not derived from std::exception keeps the text "unknown error". The error is logged
// when there is no handler, when it answers false, and when it throws a std::exception, which is
// logged too.
void ProjectContext::SceneFailed(engine::Scene scene, const std::exception_ptr& error) {
    std::string text = "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        text = failure.what();
    } catch (...) {
    }
    if (_sceneFailureHandler) {
        try {
            if (_sceneFailureHandler(scene, text)) return;
        } catch (const std::exception& failure) {
            log::Debug::LogException(failure, SceneLabel(scene));
        }
    }
    log::Debug::LogException(error, SceneLabel(scene));
}

void ProjectContext::Retire(int sceneHandle, std::unique_ptr<DiContainer> container) {
    _retired.emplace_back(sceneHandle, std::move(container));
}

void ProjectContext::FreeRetired(int sceneHandle) {
    // Matching containers are moved out first, so code run by their destructors does not meet
    // _retired in mid-loop. With (7, A), (3, B), (7, C), freeing 7 leaves B and destroys C before
    // A.
    std::vector<std::unique_ptr<DiContainer>> doomed;
    for (auto it = _retired.begin(); it != _retired.end();) {
        if (it->first == sceneHandle) {
            doomed.push_back(std::move(it->second));
            it = _retired.erase(it);
        } else {
            ++it;
        }
    }
    while (!doomed.empty()) doomed.pop_back();
}

void ProjectContext::StartScene(engine::Scene scene) {
    SceneContext* context = FindSceneContext(scene, false);
    if (context == nullptr) return;
    try {
        // Unlike a failed build, a failed start does not retire the context here.
        context->Start();
    } catch (...) {
        SceneFailed(scene, std::current_exception());
    }
}

void ProjectContext::TeardownScene(engine::Scene scene) {
    if (SceneContext* context = FindSceneContext(scene, false)) context->Teardown();
}

}  // namespace platform::di
