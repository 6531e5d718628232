#pragma once
// The sub-container of one scene object ("ObjectContext" in documents):
// workers, interactables, pooled items. Its container is a child of the
// container that injects the object (the scene's, or the one that
// instantiates the template), so it sees its parent's bindings, and its bus
// forwards the signals it does not declare to the parent's bus.
//
// Document fields: "installers": names from the installer registry.
//
// Protocol: the injecting container builds it (never game code): its
// installers run (the named ones, then the InstallerComponents on its
// object, in component order); then the components of its object and the
// objects below are injected by it (an object below with its own
// ObjectContext gets its own); then it starts with its parent (or at once
// when made later). It is torn down when its object is destroyed (before
// any component there is disabled or destroyed), or with its parent; the
// object owns it. A copy (a cloned object) keeps the names, not the container.

#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::di {

class DiContainer;
class Installer;

class ObjectContext final : public engine::Component {
public:
    ObjectContext();
    ObjectContext(const ObjectContext& other);
    ~ObjectContext() override;

    void DescribeFields(engine::FieldVisitor& fields) override;

    const std::vector<std::string>& InstallerNames() const { return _installerNames; }
    void SetInstallerNames(std::vector<std::string> names) { _installerNames = std::move(names); }
    // An installer instance to run too (after the named ones); kept here.
    void AddInstaller(std::unique_ptr<Installer> installer);

    // nullptr until built.
    DiContainer* Container() const { return _container.get(); }

protected:
    void OnDestroy() override;

private:
    friend class DiContainer;
    void Build(DiContainer& parent);
    void Teardown();

    std::vector<std::string> _installerNames;
    std::vector<std::unique_ptr<Installer>> _installers;
    std::unique_ptr<DiContainer> _container;
    engine::CallbackToken _destroying;
};

}  // namespace platform::di
