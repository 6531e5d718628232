#pragma once
// The chain a binding is written with, returned by DiContainer::Bind and its
// kin. Every call adjusts the same binding; the order of calls is free, except
// that To<T>(), FromInstance and FromMethod pick the concrete type first.
//
//   Container().Bind<IFoo>().To<Foo>().AsSingle().NonLazy();
//   Container().BindInterfacesAndSelfTo<Foo>().AsSingle();
//   Container().Bind<ELogType>().WithId("LogLimitQA").FromInstance(level).WhenInjectedInto<LogSystem>();
//   Container().Bind<GameManager>().FromNewComponentOnNewGameObject().WithGameObjectName("GameManager")
//       .AsSingle().NonLazy();
//   Container().Bind<IState>().FromComponentsInChildren(true);
//
// Creation: without a From... method the binding makes `new T` through T's
// Inject list (plain classes only). Scope: AsSingle (one object per binding,
// kept by the container) or AsTransient (a new object per request; the
// default). NonLazy makes it when the container is built instead of on first
// use; bindings under IInitializable, ITickable, ILateTickable or IDisposable
// are always made then. Misuse that C++ cannot catch at compile time shows up
// when the container is built, as a DiException naming the binding.

#include "platform/di/Installer.h"
#include "platform/di/detail/Binding.h"
#include "platform/di/detail/Casts.h"
#include "platform/di/detail/ContainerAccess.h"
#include "platform/di/detail/Providers.h"
#include "platform/engine/scene/Template.h"
#include "platform/meta/TypeId.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace platform::di {

template <class TConcrete, class... TContracts>
class Binder {
public:
    Binder(DiContainer& container, detail::Binding& binding) : _container(&container), _binding(&binding) {}

    // The identifier consumers ask for with Id<"...", T>.
    Binder WithId(std::string id) const {
        _binding->id = std::move(id);
        return *this;
    }
    // The class that implements the bound types.
    template <class T>
    Binder<T, TContracts...> To() const {
        static_assert(detail::kImplementsAll<T, TContracts...>, "To<T>(): T must implement every bound type");
        Binder<T, TContracts...> next(*_container, *_binding);
        next.Reset(detail::DefaultProvider<T>());
        return next;
    }
    Binder AsSingle() const {
        _binding->scope = detail::Scope::Single;
        return *this;
    }
    Binder AsTransient() const {
        _binding->scope = detail::Scope::Transient;
        return *this;
    }
    Binder NonLazy() const {
        _binding->nonLazy = true;
        return *this;
    }
    // Visible only to these consumers (the class whose constructor or
    // Construct asks, or the concrete class being built).
    template <class... TConsumers>
    Binder WhenInjectedInto() const {
        static_assert(sizeof...(TConsumers) > 0, "name at least one consumer");
        (_binding->whenInjectedInto.push_back(meta::TypeId::Of<TConsumers>()), ...);
        return *this;
    }

    // An existing object. A non-const lvalue is referenced (it must outlive
    // the container); an rvalue or a const object is copied into the container.
    template <class U>
    Binder<std::remove_cvref_t<U>, TContracts...> FromInstance(U&& value) const {
        using V = std::remove_cvref_t<U>;
        static_assert(detail::kImplementsAll<V, TContracts...>, "FromInstance: the object must implement every bound type");
        Binder<V, TContracts...> next(*_container, *_binding);
        if constexpr (std::is_lvalue_reference_v<U> && !std::is_const_v<std::remove_reference_t<U>>) {
            next.Reset(std::make_unique<detail::InstanceProvider<V>>(value));
        } else {
            next.Reset(std::make_unique<detail::InstanceProvider<V>>(std::make_unique<V>(std::forward<U>(value))));
        }
        return next;
    }
    // A callable f(DiContainer&) or f() returning std::unique_ptr<X> or a
    // value X (owned by the container), or X* / X& (not owned).
    template <class F>
    auto FromMethod(F&& make) const {
        using Fn = std::decay_t<F>;
        static_assert(std::is_invocable_v<Fn&, DiContainer&> || std::is_invocable_v<Fn&>,
                      "FromMethod takes f(DiContainer&) or f()");
        using R = decltype(detail::CallMethod(std::declval<Fn&>(), std::declval<DiContainer&>()));
        using Result = detail::MethodResult<std::conditional_t<std::is_lvalue_reference_v<R>, R, std::remove_cvref_t<R>>>;
        using Made = typename Result::Made;
        static_assert(detail::kImplementsAll<Made, TContracts...>, "FromMethod: what it makes must implement every bound type");
        Binder<Made, TContracts...> next(*_container, *_binding);
        next.Reset(std::make_unique<detail::MethodProvider<Made>>(
            [function = Fn(std::forward<F>(make))](DiContainer& container) mutable -> Made* {
                if constexpr (Result::unique) {
                    auto made = detail::CallMethod(function, container);
                    Made* raw = made.get();
                    if (raw != nullptr) detail::ContainerAccess::Own(container, std::move(made));
                    return raw;
                } else if constexpr (Result::owned) {
                    auto made = std::make_unique<Made>(detail::CallMethod(function, container));
                    Made* raw = made.get();
                    detail::ContainerAccess::Own(container, std::move(made));
                    return raw;
                } else if constexpr (std::is_pointer_v<std::remove_cvref_t<R>>) {
                    return detail::CallMethod(function, container);
                } else {
                    return &detail::CallMethod(function, container);
                }
            },
            Result::owned));
        return next;
    }
    // Whatever the container resolves for TConcrete (under `id`).
    Binder FromResolve(std::string id = {}) const {
        Reset(std::make_unique<detail::ResolveProvider<TConcrete>>(std::move(id)));
        return *this;
    }

    // A new component on a new scene object (named by WithGameObjectName,
    // else after the type; under the context's default parent unless
    // UnderTransform... says otherwise). Injected before its Awake.
    Binder FromNewComponentOnNewGameObject() const {
        CheckNewComponent();
        Reset(std::make_unique<NewComponent>(NewComponent::Where::NewObject, nullptr));
        return *this;
    }
    // A new component on an existing object (its Awake runs before the
    // injection when the object is already awake).
    Binder FromNewComponentOn(engine::SceneObject& object) const {
        CheckNewComponent();
        Reset(std::make_unique<NewComponent>(NewComponent::Where::OnObject, &object));
        return *this;
    }
    // A new component on the object the context sits on.
    Binder FromNewComponentOnRoot() const {
        CheckNewComponent();
        Reset(std::make_unique<NewComponent>(NewComponent::Where::OnRoot, nullptr));
        return *this;
    }

    // Existing components, found when first resolved (a component still
    // waiting for its injection in the context being built is injected first).
    Binder FromComponentOn(engine::SceneObject& object) const { return Lookup(detail::SearchScope::On, &object, false, true); }
    Binder FromComponentsOn(engine::SceneObject& object) const { return Lookup(detail::SearchScope::On, &object, true, true); }
    // On the object the context sits on.
    Binder FromComponentOnRoot() const { return Lookup(detail::SearchScope::On, nullptr, false, true); }
    // `includeInactive` false skips objects switched off by their own flag
    // (below the searched object; the context object itself always counts).
    // The context object and its children, depth-first, parents first.
    Binder FromComponentInChildren(bool includeInactive = true) const {
        return Lookup(detail::SearchScope::InChildren, nullptr, false, includeInactive);
    }
    Binder FromComponentsInChildren(bool includeInactive = true) const {
        return Lookup(detail::SearchScope::InChildren, nullptr, true, includeInactive);
    }
    // The context object, then its ancestors.
    Binder FromComponentInParents(bool includeInactive = true) const {
        return Lookup(detail::SearchScope::InParents, nullptr, false, includeInactive);
    }
    // Every object of the context object's scene (the active scene when the
    // container sits on no object).
    Binder FromComponentInHierarchy(bool includeInactive = true) const {
        return Lookup(detail::SearchScope::InHierarchy, nullptr, false, includeInactive);
    }
    Binder FromComponentsInHierarchy(bool includeInactive = true) const {
        return Lookup(detail::SearchScope::InHierarchy, nullptr, true, includeInactive);
    }

    // The first TConcrete of a new instance of the template, made inactive,
    // injected (its own object context built), then activated as authored.
    Binder FromComponentInNewPrefab(engine::Template prefab) const {
        Reset(std::make_unique<detail::PrefabProvider<TConcrete>>(std::move(prefab)));
        return *this;
    }
    // A new instance of the template in its own sub-container, filled by
    // TInstaller (built with `installerArgs` first, then its Inject list);
    // TConcrete is resolved from that sub-container.
    template <class TInstaller, class... Args>
    Binder FromNewPrefabInstaller(engine::Template prefab, Args... installerArgs) const {
        static_assert(std::is_base_of_v<Installer, TInstaller>, "FromNewPrefabInstaller needs an Installer");
        Reset(std::make_unique<detail::PrefabInstallerProvider<TConcrete>>(
            std::move(prefab),
            [installerArgs...](DiContainer& owner) -> std::unique_ptr<Installer> {
                return detail::MakeInjected<TInstaller>(owner, installerArgs...);
            },
            std::string(meta::TypeName<TInstaller>())));
        return *this;
    }

    // TConcrete resolved from a new child container (one per object made)
    // filled by TInstaller (built with `installerArgs`, then its Inject list);
    // it starts with this container and is torn down with it.
    template <class TInstaller, class... Args>
    Binder FromSubContainerInstaller(Args... installerArgs) const {
        static_assert(std::is_base_of_v<Installer, TInstaller>, "FromSubContainerInstaller needs an Installer");
        Reset(std::make_unique<detail::SubContainerProvider<TConcrete>>(
            [installerArgs...](DiContainer& owner) -> std::unique_ptr<Installer> {
                return detail::MakeInjected<TInstaller>(owner, installerArgs...);
            },
            std::string(meta::TypeName<TInstaller>())));
        return *this;
    }

    // Options of bindings that make scene objects.
    Binder WithGameObjectName(std::string name) const {
        Options().name = std::move(name);
        return *this;
    }
    Binder UnderTransform(engine::SceneObject& parent) const {
        Options().parent = &parent;
        Options().hasParent = true;
        return *this;
    }
    // The parent asked for each time an object is made.
    Binder UnderTransform(std::function<engine::SceneObject*(DiContainer&)> parent) const {
        Options().parentGetter = std::move(parent);
        return *this;
    }
    // A child of the default parent with this name (made when missing).
    Binder UnderTransformGroup(std::string name) const {
        Options().group = std::move(name);
        return *this;
    }

private:
    template <class, class...>
    friend class Binder;
    friend class DiContainer;
    using NewComponent = detail::NewComponentProvider<TConcrete>;

    static constexpr void CheckNewComponent() {
        static_assert(std::is_base_of_v<engine::Component, TConcrete>,
                      "FromNewComponent...: the bound class must be a component (use To<T>() first)");
        static_assert(!InjectAccess::HasInjectList<TConcrete>(),
                      "a component gets its dependencies through Construct, not an Inject list");
    }
    Binder Lookup(detail::SearchScope scope, engine::SceneObject* object, bool many, bool includeInactive) const {
        static_assert(std::is_polymorphic_v<TConcrete>, "components are looked up by a polymorphic type");
        if constexpr (std::is_base_of_v<engine::Component, TConcrete>) {
            detail::ComponentInjectors::Register<TConcrete>();
        }
        Reset(std::make_unique<detail::ComponentLookupProvider<TConcrete>>(scope, object, many, includeInactive));
        return *this;
    }
    void Reset(std::unique_ptr<detail::Provider> provider) const {
        _binding->concrete = meta::TypeId::Of<TConcrete>();
        _binding->contracts = {detail::Contract{meta::TypeId::Of<TContracts>(), detail::CastFor<TConcrete, TContracts>()}...};
        _binding->provider = std::move(provider);
    }
    detail::ObjectOptions& Options() const {
        if (!_binding->objectOptions) _binding->objectOptions = std::make_shared<detail::ObjectOptions>();
        return *_binding->objectOptions;
    }

    DiContainer* _container;
    detail::Binding* _binding;
};

}  // namespace platform::di
