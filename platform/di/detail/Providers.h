/*
 * Turns a binding into objects. A provider's Provide appends pointer and id pairs to the caller's
 * list or throws, while Requires and Describe tell validation and messages about the same work
 * without doing it. Some providers build through MakeInjected or InjectConstructChain, some hand
 * out or search for existing objects, and others ask a container to resolve the type. The free
 * Make functions hold the scene work, so creation arguments can be passed to them without going
 * through a provider. New scene objects follow one order: create inactive, inject, then activate;
 * if a step throws, the new object is destroyed and the exception goes on.
 */
#pragma once
// Container-internal: the ways a binding yields its objects. Not for game code.

#include "platform/di/DiException.h"
#include "platform/di/detail/Binding.h"
#include "platform/di/detail/ComponentInjectors.h"
#include "platform/di/detail/ContainerAccess.h"
#include "platform/di/detail/Injection.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/meta/TypeName.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::di {
// Declarations are enough to name these types here, but std::unique_ptr<Installer> needs the full
// class where it is destroyed, so code that instantiates the installer templates below must see
// Installer's definition.
class Installer;
class ObjectContext;
}  // namespace platform::di

namespace platform::di::detail {

// Picks the way to the id at compile time. A T derived from engine::Object is asked directly;
// another polymorphic T, such as an interface that a component implements, is cross-cast at run
// time and gives an empty id when the object behind it is no engine object. A type without virtual
// functions cannot be dynamic_cast, so it gets an empty id, as does a null pointer.
template <class T>
engine::ObjectId IdOfObject(T* object) {
    if (object == nullptr) return {};
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        return object->instanceId();
    } else if constexpr (std::is_polymorphic_v<T>) {
        const auto* asObject = dynamic_cast<const engine::Object*>(object);
        return asObject == nullptr ? engine::ObjectId{} : asObject->instanceId();
    } else {
        return {};
    }
}

// The type's name without namespaces, for new scene objects.
std::string ShortTypeName(std::string_view typeName);

enum class SearchScope { On, InChildren, InParents, InHierarchy };

// Components on/in/above `object` (the context object when null), or in the
// scene of the context object, depth-first, parents before children.
void FindComponents(DiContainer& owner, engine::SceneObject* object, SearchScope scope, bool includeInactive,
                    std::vector<engine::Component*>& out);
std::string DescribeSearch(SearchScope scope, bool many);

// A binding that cannot make anything; the reason shows at validation.
class ErrorProvider final : public Provider {
public:
    // The one text serves both paths: Requires reports it as the problem without throwing, and
    // Provide throws it if the binding is resolved anyway.
    explicit ErrorProvider(std::string problem) : _problem(std::move(problem)) {}
    void Provide(DiContainer&, Binding&, std::vector<Instance>&) override { throw DiException(_problem); }
    Requirements Requires() const override {
        Requirements requirements;
        requirements.problem = _problem;
        return requirements;
    }
    std::string Describe() const override { return "nothing"; }

private:
    std::string _problem;
};

// Builds a C through its Inject list and Construct chain, then gives it to the container. If
// building throws, the unique_ptr inside MakeInjected frees the object and nothing is added to the
// list.
template <class C>
class NewProvider final : public Provider {
public:
    void Provide(DiContainer& owner, Binding&, std::vector<Instance>& out) override {
        std::unique_ptr<C> object = MakeInjected<C>(owner);
        // The pointer must be read before the move below, which leaves `object` null.
        C* raw = object.get();
        ContainerAccess::Own(owner, std::move(object));
        out.push_back(Instance{raw, {}});
    }
    Requirements Requires() const override { return RequirementsOf<C>(); }
    std::string Describe() const override { return "new " + std::string(meta::TypeName<C>()); }
    bool MakesNew() const override { return true; }
    bool IsPlainNew() const override { return true; }
};

// Chooses what a binding without a From... method does. The order of the tests matters: a
// component may well have a default constructor, so it must be caught before CanAutoMake, or it
// would be built with no scene object under it. NewProvider<T> is named only in the branch where T
// can be built, because instantiating it for another T would trip the static_assert in
// MakeInjected; the other cases become an ErrorProvider, which compiles and reports at validation.
template <class T>
std::unique_ptr<Provider> DefaultProvider() {
    const std::string name(meta::TypeName<T>());
    if constexpr (std::is_base_of_v<engine::Component, T>) {
        return std::make_unique<ErrorProvider>(
            "'" + name +
            "' is a component: bind it with FromNewComponentOn..., FromComponent... or FromComponentInNewPrefab");
    } else if constexpr (std::is_abstract_v<T>) {
        return std::make_unique<ErrorProvider>("'" + name +
                                               "' is abstract: name the class that implements it with To<T>() "
                                               "or give a From... method");
    } else if constexpr (CanAutoMake<T>()) {
        return std::make_unique<NewProvider<T>>();
    } else {
        return std::make_unique<ErrorProvider>("'" + name +
                                               "' cannot be built by the container: its constructor takes "
                                               "arguments and it declares no `using Inject = "
                                               "platform::di::Inject<...>;`");
    }
}

// Hands out the same existing object on every call. Built from a reference it does not own the
// object, which must then outlive the binding's use; built from a unique_ptr it keeps the object
// alive as long as the provider itself. The object is not injected here.
template <class U>
class InstanceProvider final : public Provider {
public:
    explicit InstanceProvider(U& object) : _object(&object) {}
    explicit InstanceProvider(std::unique_ptr<U> owned) : _owned(std::move(owned)), _object(_owned.get()) {}
    void Provide(DiContainer&, Binding&, std::vector<Instance>& out) override {
        out.push_back(Instance{_object, IdOfObject(_object)});
    }
    std::string Describe() const override { return "instance of " + std::string(meta::TypeName<U>()); }

private:
    // Must stay declared before _object: members are initialised in declaration order, and the
    // owning constructor reads _owned.get() to fill _object.
    std::unique_ptr<U> _owned;
    U* _object;
};

// Calls a user function for the object. The result does not pass through ContainerAccess::Own, so
// ownership stays with whatever the function arranged. The provider cannot tell whether the
// function creates or merely finds an object, so the binder states it through `makesNew`.
template <class C>
class MethodProvider final : public Provider {
public:
    MethodProvider(std::function<C*(DiContainer&)> make, bool makesNew)
        : _make(std::move(make)), _makesNew(makesNew) {}
    void Provide(DiContainer& owner, Binding&, std::vector<Instance>& out) override {
        C* object = _make(owner);
        // A null result is stopped here, so that the error names the bound type instead of a null
        // pointer reaching a consumer.
        if (object == nullptr) {
            throw DiException("the method bound for '" + std::string(meta::TypeName<C>()) + "' returned nothing");
        }
        out.push_back(Instance{object, IdOfObject(object)});
    }
    std::string Describe() const override { return "method making " + std::string(meta::TypeName<C>()); }
    bool MakesNew() const override { return _makesNew; }

private:
    std::function<C*(DiContainer&)> _make;
    bool _makesNew;
};

// Forwards the request to another binding of C, found by type and id in the same container.
// Requires lists the same type and id as a Required dependency, so validation follows the link
// that Provide will take; keep the two in step.
template <class C>
class ResolveProvider final : public Provider {
public:
    explicit ResolveProvider(std::string id) : _id(std::move(id)) {}
    void Provide(DiContainer& owner, Binding&, std::vector<Instance>& out) override {
        // No class consumes this dependency, so the consumer type is void, while C is given as the
        // type being built.
        const InjectSite site{&owner, meta::TypeId::Of<void>(), meta::TypeId::Of<C>()};
        auto* object = static_cast<C*>(ContainerAccess::ResolveOne(site, meta::TypeId::Of<C>(), _id, false));
        out.push_back(Instance{object, IdOfObject(object)});
    }
    Requirements Requires() const override {
        Requirements requirements;
        requirements.built = meta::TypeId::Of<C>();
        requirements.consumers.push_back(ConsumerInfo{
            meta::TypeId::Of<void>(), {DependencyInfo{meta::TypeId::Of<C>(), _id, DependencyKind::Required}}});
        return requirements;
    }
    std::string Describe() const override { return "resolve of " + std::string(meta::TypeName<C>()); }

private:
    std::string _id;
};

// A new scene object (inactive while its component is injected) under the
// binding's parent, named by the options or after `fallbackName`.
engine::SceneObject& NewInactiveObject(DiContainer& owner, const ObjectOptions* options, std::string_view fallbackName);

// Makes a scene object carrying one C and returns the component. `extra` goes to the most derived
// Construct ahead of its dependencies, and is empty when called from NewComponentProvider.
template <class C, class... Extra>
C& MakeComponentOnNewObject(DiContainer& owner, const ObjectOptions* options, Extra&&... extra) {
    static_assert(std::is_base_of_v<engine::Component, C>, "only components go on scene objects");
    engine::SceneObject& object = NewInactiveObject(owner, options, ShortTypeName(meta::TypeName<C>()));
    try {
        C& component = object.AddComponent<C>();
        ComponentInjectors::Register<C>();
        InjectConstructChain<C>(component, owner, meta::TypeId::Of<C>(), std::forward<Extra>(extra)...);
        // Activation comes last, so the object is still inactive while Construct runs.
        object.SetActive(true);
        return component;
    } catch (...) {
        // Destroying the object takes the component with it, so a throwing Construct leaves no
        // half-injected object in the scene.
        engine::Object::Destroy(&object);
        throw;
    }
}

// Adds a new C to a scene object: a fresh one, a given one, or the one the container sits on. Only
// the first case creates a scene object, which is why MakesSceneObjects depends on `_where`.
template <class C>
class NewComponentProvider final : public Provider {
public:
    enum class Where { NewObject, OnObject, OnRoot };

    NewComponentProvider(Where where, engine::SceneObject* object) : _where(where), _object(object) {}

    void Provide(DiContainer& owner, Binding& binding, std::vector<Instance>& out) override {
        C* made = nullptr;
        if (_where == Where::NewObject) {
            made = &MakeComponentOnNewObject<C>(owner, binding.objectOptions.get());
        } else {
            // The target is looked up on each call, since a given object can be destroyed between
            // binding and resolving; the reference then yields null and the error below says which
            // case it was.
            engine::SceneObject* target = _where == Where::OnRoot ? ContainerAccess::ContextObject(owner) : _object.Get();
            if (target == nullptr) {
                throw DiException("no scene object to add '" + std::string(meta::TypeName<C>()) + "' to" +
                                  (_where == Where::OnRoot ? ": the container sits on no object" : ": it is gone"));
            }
            C& component = target->AddComponent<C>();
            ComponentInjectors::Register<C>();
            try {
                InjectConstructChain<C>(component, owner, meta::TypeId::Of<C>());
            } catch (...) {
                // Only the component is removed here, unlike in MakeComponentOnNewObject: the
                // scene object existed before this call and is not this provider's to destroy.
                engine::Object::Destroy(&component);
                throw;
            }
            made = &component;
        }
        out.push_back(Instance{made, made->instanceId()});
    }
    Requirements Requires() const override { return RequirementsOf<C>(); }
    std::string Describe() const override {
        return "new component " + std::string(meta::TypeName<C>()) +
               (_where == Where::NewObject ? " on a new object" : _where == Where::OnRoot ? " on the root" : "");
    }
    bool MakesNew() const override { return true; }
    bool MakesSceneObjects() const override { return _where == Where::NewObject; }

private:
    Where _where;
    engine::ObjectRef<engine::SceneObject> _object;
};

// Finds components already in the scene instead of making them. A single lookup takes the first
// match in search order and throws when there is none; a lookup for many adds each match and
// accepts an empty result.
template <class C>
class ComponentLookupProvider final : public Provider {
public:
    ComponentLookupProvider(SearchScope scope, engine::SceneObject* object, bool many, bool includeInactive)
        : _scope(scope), _object(object), _hasObject(object != nullptr), _many(many), _includeInactive(includeInactive) {}

    void Provide(DiContainer& owner, Binding&, std::vector<Instance>& out) override {
        // A null _object has two meanings: none was given, so the search starts from the context
        // object, or the given one is gone. _hasObject tells them apart; without it, a destroyed
        // target would silently turn into a search around the context object.
        if (_hasObject && _object.Get() == nullptr) {
            throw DiException("the object to find '" + std::string(meta::TypeName<C>()) + "' on is gone");
        }
        std::vector<engine::Component*> components;
        FindComponents(owner, _object.Get(), _scope, _includeInactive, components);
        // The list may already hold entries from elsewhere, so success is judged by growth, not by
        // emptiness. With 2 entries on entry and no match, the size is still 2 and the single
        // lookup throws.
        const std::size_t before = out.size();
        for (engine::Component* component : components) {
            // The search returns components of every type and the cast filters them, so C may also
            // be an interface. Components that do not match are skipped before EnsureInjected and
            // are not injected on behalf of this lookup.
            C* match = dynamic_cast<C*>(component);
            if (match == nullptr) continue;
            ContainerAccess::EnsureInjected(owner, *component);
            out.push_back(Instance{match, component->instanceId()});
            if (!_many) break;
        }
        if (!_many && out.size() == before) {
            throw DiException("No component '" + std::string(meta::TypeName<C>()) + "' found " +
                              DescribeSearch(_scope, false));
        }
    }
    std::string Describe() const override {
        return (_many ? "components " : "component ") + std::string(meta::TypeName<C>()) + " " +
               DescribeSearch(_scope, _many);
    }
    bool MayYieldMany() const override { return _many; }

private:
    SearchScope _scope;
    engine::ObjectRef<engine::SceneObject> _object;
    bool _hasObject;
    bool _many;
    bool _includeInactive;
};

// Instantiates `prefab` inactive under the binding's parent, injects it (the
// product's Construct gets `extra` first), activates it as authored and
// answers its first C (root first, inactive children included).
template <class C, class... Extra>
C& MakeFromPrefab(DiContainer& owner, const engine::Template& prefab, const ObjectOptions* options, Extra&&... extra) {
    engine::SceneObject* parent = ContainerAccess::ParentFor(owner, options);
    engine::SceneObject& root = engine::Object::Instantiate(prefab, parent, engine::Activation::Inactive);
    try {
        // An empty name in the options means no name was chosen, and the instance keeps the one it
        // got from Instantiate.
        if (options != nullptr && !options->name.empty()) root.SetName(options->name);
        C* product = nullptr;
        // Both pointers refer to the same object: `product` has the type the caller asked for,
        // which may be an interface, while the container's injection calls need the
        // engine::Component.
        engine::Component* productComponent = nullptr;
        for (engine::Component* component : root.GetComponentsInChildren<engine::Component>(true)) {
            if (auto* match = dynamic_cast<C*>(component)) {
                product = match;
                productComponent = component;
                break;
            }
        }
        if (product == nullptr) {
            throw DiException("Template '" + prefab.name() + "' (" + prefab.source() + ") has no component '" +
                              std::string(meta::TypeName<C>()) + "'");
        }
        // With creation arguments, the product's injection is replaced by a call that passes them
        // to Construct. This must be set before InjectNewTree reaches the component. The lambda
        // captures locals by reference and forwards `extra`, so it must run at most once and
        // before this function returns.
        if constexpr (sizeof...(Extra) > 0) {
            ContainerAccess::SetCustomInjection(owner, *productComponent, [&](DiContainer& injector) {
                InjectConstructChain<C>(*product, injector, meta::TypeId::Of<C>(), std::forward<Extra>(extra)...);
            });
        } else if constexpr (std::is_base_of_v<engine::Component, C>) {
            ComponentInjectors::Register<C>();
        }
        ContainerAccess::InjectNewTree(owner, root, prefab.rootActive());
        ContainerAccess::EnsureInjected(owner, *productComponent);
        return *product;
    } catch (...) {
        // This also covers the missing component above: the whole instance is destroyed, not just
        // the part that failed.
        engine::Object::Destroy(&root);
        throw;
    }
}

template <class C>
class PrefabProvider final : public Provider {
public:
    explicit PrefabProvider(engine::Template prefab) : _prefab(std::move(prefab)) {}
    void Provide(DiContainer& owner, Binding& binding, std::vector<Instance>& out) override {
        C& product = MakeFromPrefab<C>(owner, _prefab, binding.objectOptions.get());
        out.push_back(Instance{&product, IdOfObject(&product)});
    }
    Requirements Requires() const override {
        // When C is an interface, the component's class is known only after the prefab has been
        // searched, so there is nothing to list in advance and the requirements stay empty.
        if constexpr (std::is_base_of_v<engine::Component, C>) {
            return RequirementsOf<C>();
        } else {
            return {};
        }
    }
    std::string Describe() const override {
        return "component " + std::string(meta::TypeName<C>()) + " of a new '" + _prefab.name() + "'";
    }
    bool MakesNew() const override { return true; }
    bool MakesSceneObjects() const override { return true; }

private:
    engine::Template _prefab;
};

// Instantiates `prefab` inactive, gives its root an object context running
// the installer, builds it, and answers C resolved from that sub-container.
template <class C>
C& MakeFromPrefabInstaller(DiContainer& owner, const engine::Template& prefab, const ObjectOptions* options,
                           std::unique_ptr<Installer> installer) {
    engine::SceneObject* parent = ContainerAccess::ParentFor(owner, options);
    engine::SceneObject& root = engine::Object::Instantiate(prefab, parent, engine::Activation::Inactive);
    try {
        if (options != nullptr && !options->name.empty()) root.SetName(options->name);
        // The context takes over the installer, so one installer serves one instance. It is
        // attached before InjectNewTree so that it is in place when the tree is injected.
        ObjectContext& context = ContainerAccess::AttachObjectContext(root, std::move(installer));
        ContainerAccess::InjectNewTree(owner, root, prefab.rootActive());
        // The lookup goes to the context's own container, not to `owner`, so it starts where the
        // installer's bindings are.
        const InjectSite site{&ContainerAccess::ContainerOf(context), meta::TypeId::Of<void>(), meta::TypeId::Of<C>()};
        return *static_cast<C*>(ContainerAccess::ResolveOne(site, meta::TypeId::Of<C>(), {}, false));
    } catch (...) {
        engine::Object::Destroy(&root);
        throw;
    }
}

// Keeps a function that makes installers rather than an installer, because each new instance
// consumes one.
template <class C>
class PrefabInstallerProvider final : public Provider {
public:
    PrefabInstallerProvider(engine::Template prefab, std::function<std::unique_ptr<Installer>(DiContainer&)> installer,
                            std::string installerName)
        : _prefab(std::move(prefab)), _installer(std::move(installer)), _installerName(std::move(installerName)) {}
    void Provide(DiContainer& owner, Binding& binding, std::vector<Instance>& out) override {
        // The installer is made while the arguments are evaluated, before the prefab is
        // instantiated; if making it throws, there is no instance to clean up.
        C& product = MakeFromPrefabInstaller<C>(owner, _prefab, binding.objectOptions.get(), _installer(owner));
        out.push_back(Instance{&product, IdOfObject(&product)});
    }
    std::string Describe() const override {
        return std::string(meta::TypeName<C>()) + " of a new '" + _prefab.name() + "' installed by " + _installerName;
    }
    bool MakesNew() const override { return true; }
    bool MakesSceneObjects() const override { return true; }

private:
    engine::Template _prefab;
    std::function<std::unique_ptr<Installer>(DiContainer&)> _installer;
    std::string _installerName;
};

// Like PrefabInstallerProvider but without a prefab: each Provide call makes a new installer, has
// a sub-container made from it under `owner`, and resolves C there. Two calls therefore go through
// two sub-containers.
template <class C>
class SubContainerProvider final : public Provider {
public:
    SubContainerProvider(std::function<std::unique_ptr<Installer>(DiContainer&)> installer, std::string installerName)
        : _installer(std::move(installer)), _installerName(std::move(installerName)) {}
    void Provide(DiContainer& owner, Binding&, std::vector<Instance>& out) override {
        DiContainer& sub = ContainerAccess::MakeSubContainer(owner, _installer(owner), _installerName);
        const InjectSite site{&sub, meta::TypeId::Of<void>(), meta::TypeId::Of<C>()};
        auto* object = static_cast<C*>(ContainerAccess::ResolveOne(site, meta::TypeId::Of<C>(), {}, false));
        out.push_back(Instance{object, IdOfObject(object)});
    }
    std::string Describe() const override {
        return std::string(meta::TypeName<C>()) + " of a sub-container installed by " + _installerName;
    }
    bool MakesNew() const override { return true; }

private:
    std::function<std::unique_ptr<Installer>(DiContainer&)> _installer;
    std::string _installerName;
};

}  // namespace platform::di::detail
