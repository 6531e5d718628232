#pragma once
// The container of one loaded scene ("SceneContext" in scene documents),
// a child of the project context's container.
//
// Document fields: "installers": names from the installer registry.
//
// Protocol (driven by ProjectContext): when the scene activates, before its
// objects wake, the named installers run, then the InstallerComponents on the
// context's object; the scene's components are injected (object contexts in
// the scene build their own). Once the scene's objects woke (sceneLoaded) the
// container starts (Initialize). When the scene unloads, before its objects
// are destroyed, the container is torn down (disposed); its objects are freed
// once the scene has unloaded, since the scene's components may still use
// them (or the scene's bus) while they are destroyed. A failure to build
// (an installer listed twice is one) is logged with the scene's name; the
// scene stays loaded without its context.
// One SceneContext per scene; further ones are reported and ignored.

#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/ObjectRef.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::di {

class DiContainer;
class ProjectContext;

class SceneContext final : public engine::Component {
public:
    SceneContext();
    SceneContext(const SceneContext& other);
    ~SceneContext() override;

    void DescribeFields(engine::FieldVisitor& fields) override;

    const std::vector<std::string>& InstallerNames() const { return _installerNames; }
    void SetInstallerNames(std::vector<std::string> names) { _installerNames = std::move(names); }
    // Scene objects ("WayPoints", "Map/WayPoints") whose installer components
    // run after the context's own, in this order.
    const std::vector<std::string>& InstallerObjects() const { return _installerObjects; }
    void SetInstallerObjects(std::vector<std::string> paths) { _installerObjects = std::move(paths); }
    // nullptr until built (and after a failed build).
    DiContainer* Container() const { return _container.get(); }

protected:
    void OnDestroy() override;

private:
    friend class ProjectContext;
    void Build(ProjectContext& owner);
    void Start();
    void Teardown();
    // Disposes the container and hands it to the project context until the scene has unloaded.
    void Retire();

    std::vector<std::string> _installerNames;
    std::vector<std::string> _installerObjects;
    std::unique_ptr<DiContainer> _container;
    engine::ObjectRef<ProjectContext> _owner;
    int _sceneHandle = -1;
    engine::CallbackToken _destroying;
    bool _started = false;
};

}  // namespace platform::di
