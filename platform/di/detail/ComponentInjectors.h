#pragma once
// Container-internal: how to inject a component known only as Component&
// (made by a scene document or a template): by its dynamic type, registered
// once per type (platform::di::RegisterComponent, or whenever the container
// itself makes or binds a component type). Types without a Construct need no
// entry. The table holds only functions, the same for every Host.

#include "platform/di/detail/Injection.h"

#include <typeinfo>

namespace platform::engine {
class Component;
}

namespace platform::di::detail {

struct ComponentInjector {
    void (*inject)(DiContainer& container, engine::Component& component);
    Requirements (*requirements)();
};

class ComponentInjectors {
public:
    template <class T>
    static void Register() {
        CheckConstructUsable<T>();
        if constexpr (InjectAccess::HasConstruct<T>()) {
            static const bool once = (Add(typeid(T), ComponentInjector{&InjectAs<T>, &RequirementsOfComponent<T>}), true);
            (void)once;
        }
    }
    // nullptr when the type has no Construct (or was never registered).
    static const ComponentInjector* Find(const std::type_info& type);

private:
    static void Add(const std::type_info& type, ComponentInjector injector);

    template <class T>
    static void InjectAs(DiContainer& container, engine::Component& component) {
        InjectConstructChain<T>(dynamic_cast<T&>(component), container, meta::TypeId::Of<T>());
    }
    template <class T>
    static Requirements RequirementsOfComponent() {
        return RequirementsOf<T>();
    }
};

}  // namespace platform::di::detail
