/*
 * Gives one scene its own container, a child of the owner's, and winds it down in two steps. Build
 * records the owner and the scene handle, runs the installers, then hands the scene's root objects
 * to the container; Start follows at most once. Teardown disposes the container but keeps it
 * allocated, and Retire, run from the destructor, passes it on to the owner.
 */
#include "platform/di/SceneContext.h"

#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

namespace platform::di {

SceneContext::SceneContext() = default;

// Copies only the two installer lists: the copy has no container, owner or callback and must be
// built itself.
SceneContext::SceneContext(const SceneContext& other)
    : engine::Component(other), _installerNames(other._installerNames), _installerObjects(other._installerObjects) {}

SceneContext::~SceneContext() { Retire(); }

void SceneContext::DescribeFields(engine::FieldVisitor& fields) {
    fields.Field("installers", _installerNames);
    fields.Field("installerObjects", _installerObjects);
}

namespace {

void InstallComponents(DiContainer& container, engine::SceneObject& object) {
    for (engine::Component* component : object.GetAllComponents()) {
        if (auto* installer = dynamic_cast<Installer*>(component)) container.Install(*installer);
    }
}

}  // namespace

void SceneContext::OnDestroy() { Teardown(); }

void SceneContext::Teardown() {
    if (_container) _container->Dispose();
}

void SceneContext::Retire() {
    if (!_container) return;
    _container->Dispose();
    // The owner is held by a reference that can come back empty; with nobody left to keep the
    // container, it is freed here.
    if (ProjectContext* owner = _owner.Get()) {
        owner->Retire(_sceneHandle, std::move(_container));
    } else {
        _container.reset();
    }
}

void SceneContext::Build(ProjectContext& owner) {
    engine::SceneObject& object = gameObject();
    if (_container) throw DiException("the scene context on '" + object.name() + "' is already built");
    const engine::Scene scene = object.scene();
    // Installed twice, an installer binds everything twice: every later
    // lookup of those types would be ambiguous.
    for (std::size_t i = 0; i < _installerNames.size(); ++i) {
        // Compares each name with those before it: for A, B, A the match comes at i = 2, j = 0.
        // Throwing here leaves _container null.
        for (std::size_t j = 0; j < i; ++j) {
            if (_installerNames[j] != _installerNames[i]) continue;
            throw DiException("the scene context of '" + scene.name() + "' lists the installer '" + _installerNames[i] +
                              "' twice");
        }
    }
    _owner = &owner;
    _sceneHandle = scene.handle();
    _container = std::make_unique<DiContainer>(&owner.Container());
    _container->Configure(&object, nullptr, "scene context of '" + scene.name() + "'");
    // Teardown can thus run from this callback and again from OnDestroy, and Retire disposes once
    // more, so Dispose must tolerate repeated calls.
    _destroying = object.OnDestroying().Add([this](engine::SceneObject&) { Teardown(); });
    for (const std::string& name : _installerNames) _container->Install(name);
    InstallComponents(*_container, object);
    for (const std::string& path : _installerObjects) {
        engine::SceneObject* holder = scene.FindObject(path);
        if (holder == nullptr) {
            throw DiException("the scene context of '" + scene.name() + "' names the installer object '" + path +
                              "', which the scene lacks");
        }
        InstallComponents(*_container, *holder);
    }
    _container->BuildCore(scene.GetRootGameObjects(), nullptr);
}

void SceneContext::Start() {
    if (!_container || _started || _container->IsDisposed()) return;
    // Set before the call, so a Start that throws or re-enters is not run a second time.
    _started = true;
    _container->Start();
}

}  // namespace platform::di
