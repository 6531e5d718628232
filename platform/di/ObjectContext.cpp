/*
 * Builds and tears down the child container of one scene object. Build may run once: it creates
 * the container, hooks the object's destroying callback, runs the installers and only then builds.
 * Teardown is reached from that callback, OnDestroy and the destructor, so it may run several
 * times; it disposes the container but leaves it allocated.
 */
#include "platform/di/ObjectContext.h"

#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

namespace platform::di {

ObjectContext::ObjectContext() = default;

// The installers, the container and the callback token stay with the source, whose callback
// captures its own this.
ObjectContext::ObjectContext(const ObjectContext& other) : engine::Component(other), _installerNames(other._installerNames) {}

ObjectContext::~ObjectContext() { Teardown(); }

void ObjectContext::DescribeFields(engine::FieldVisitor& fields) { fields.Field("installers", _installerNames); }

void ObjectContext::AddInstaller(std::unique_ptr<Installer> installer) {
    if (_container) throw DiException("the object context of '" + gameObject().name() + "' is already built");
    _installers.push_back(std::move(installer));
}

void ObjectContext::OnDestroy() { Teardown(); }

void ObjectContext::Teardown() {
    if (_container) _container->Dispose();
}

void ObjectContext::Build(DiContainer& parent) {
    engine::SceneObject& object = gameObject();
    if (_container) throw DiException("the object context of '" + object.name() + "' is already built");
    // From here AddInstaller throws, so an installer cannot grow _installers while the loop below
    // walks it.
    _container = std::make_unique<DiContainer>(&parent);
    _container->Configure(&object, &object, "object context of '" + object.name() + "'");
    // Torn down before anything on the object is disabled or destroyed.
    _destroying = object.OnDestroying().Add([this](engine::SceneObject&) { Teardown(); });
    for (const std::string& name : _installerNames) _container->Install(name);
    for (auto& installer : _installers) _container->Install(*installer);
    for (engine::Component* component : object.GetAllComponents()) {
        if (auto* installer = dynamic_cast<Installer*>(component)) _container->Install(*installer);
    }
    _container->BuildCore({&object}, &object);
}

}  // namespace platform::di
