#pragma once
// The dependency-injection container of one context: the project, a loaded
// scene, or one scene object (an object context). Each container looks up in
// its parent what it does not bind itself and has its own SignalBus whose
// parent is the parent container's bus.
//
// Protocol:
// 1. Filling. Installers (or code) add bindings: Bind, BindInterfacesTo,
//    BindInterfacesAndSelfTo, BindInstance, BindFactory, BindMemoryPool,
//    DeclareSignal, Install. Lookups are allowed meanwhile (they see the
//    bindings made so far and the parents).
// 2. Build. The bindings are sealed and validated without making anything:
//    every non-optional dependency of every binding (and of the components
//    the context will inject) must have exactly one match; no construction
//    cycle; a DiException lists every problem, each naming the wanted type and
//    the type being built. Then the NonLazy bindings and every binding under
//    IInitializable, ITickable, ILateTickable or IDisposable are made, in
//    binding order, the context's components are injected (their Construct
//    chains, in hierarchy order; a component handed out earlier is injected
//    first), and the object contexts below are built.
// 3. Start. Initialize of the IInitializable objects, in binding order (ties
//    by creation), then of the object contexts built with it; from then on
//    the ITickable / ILateTickable objects run every frame in the Host's Tick
//    / LateTick phase, in binding order (one made during a tick first runs in
//    the next frame). Build() does 2 and 3; contexts start a scene's container
//    only once its objects woke.
// 4. Teardown. Dispose: child containers first, then the IDisposable
//    objects in reverse order of creation; ticks stop and lookups throw. The
//    objects themselves stay until the container is destroyed (components of
//    a torn-down scene may still use them while they are destroyed); then the
//    children's objects and its own are freed, each in reverse order of
//    creation ("creation" is the moment an object is fully built and
//    injected). Components are owned by their scene objects, never freed here.
//
// Ownership: singles live in the container that bound them; a plain object
// made for an injection (transient) is owned by the container too; products
// of factories go to the caller; Instantiate hands its object to the caller.
// A binding's objects are made in the binding's container, whose bindings
// (and parents) supply their dependencies.
//
// Game code does not look things up: dependencies are declared (Inject.h)
// and handed in. Resolve and the Instantiate family are for factories,
// pools and the few classes that take DiContainer& itself. Main thread only.

#include "platform/di/Binder.h"
#include "platform/di/DiException.h"
#include "platform/di/FactoryBinder.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ILateTickable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/di/InjectAccess.h"
#include "platform/di/Installer.h"
#include "platform/di/Lazy.h"
#include "platform/di/PoolBinder.h"
#include "platform/di/detail/ContainerAccess.h"
#include "platform/di/detail/Dependency.h"
#include "platform/di/detail/Injection.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/meta/TypeId.h"
#include "platform/signals/SignalBus.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::engine {
class Component;
class Host;
class SceneObject;
class Template;
}  // namespace platform::engine

namespace platform::di {

class InstallerRegistry;
class ObjectContext;
class SceneContext;
class ProjectContext;

namespace detail {
struct ContainerState;
struct Match;

template <class T, class... Rest>
struct FirstOf {
    using type = T;
};

template <class T, class... Is>
constexpr void CheckInterfaceList() {
    static_assert((std::is_convertible_v<T*, Is*> && ...), "every listed interface must be a base of the class");
    static_assert(!kContains<T, Is...>, "the class itself is not one of its Interfaces");
    static_assert(!std::is_base_of_v<IInitializable, T> || kContains<IInitializable, Is...>,
                  "the class implements IInitializable but leaves it out of its interfaces: it would never be initialised");
    static_assert(!std::is_base_of_v<ITickable, T> || kContains<ITickable, Is...>,
                  "the class implements ITickable but leaves it out of its interfaces: it would never be ticked");
    static_assert(!std::is_base_of_v<ILateTickable, T> || kContains<ILateTickable, Is...>,
                  "the class implements ILateTickable but leaves it out of its interfaces: it would never be late-ticked");
    static_assert(!std::is_base_of_v<IDisposable, T> || kContains<IDisposable, Is...>,
                  "the class implements IDisposable but leaves it out of its interfaces: it would never be disposed");
}

template <class... Is>
constexpr std::size_t CountOf(Interfaces<Is...>) {
    return sizeof...(Is);
}
}  // namespace detail

class DiContainer {
public:
    // A root container (no parent), or a child of `parent`, torn down with it.
    explicit DiContainer(DiContainer* parent = nullptr);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    DiContainer* Parent() const;
    signals::SignalBus& Bus() const;
    engine::Host* host() const;
    // The scene object the context sits on; nullptr for a plain container.
    engine::SceneObject* ContextObject() const;
    // Where new scene objects of this container go without UnderTransform:
    // the object context's object, the project context's kept object, or a
    // scene root (nullptr).
    engine::SceneObject* DefaultParent() const;
    // "project context", "scene context of 'level1'", ... for messages.
    const std::string& ContextName() const;
    bool IsBuilt() const;
    bool IsDisposed() const;

    // --- Filling -----------------------------------------------------------

    // Binds the types to one binding; a single type is also its concrete type.
    template <class... TContracts>
    Binder<typename detail::FirstOf<TContracts...>::type, TContracts...> Bind();
    // T under every interface it lists (T::Interfaces), or those named here.
    template <class T, class... TInterfaces>
    auto BindInterfacesTo();
    // The same, and T itself; one object serves all of them.
    template <class T, class... TInterfaces>
    auto BindInterfacesAndSelfTo();
    // Bind<T>().FromInstance(value).
    template <class T>
    auto BindInstance(T&& value);
    // A factory nested in its product: class Factory : PlaceholderFactory<X, Args...> {}.
    template <class TFactory>
    FactoryBinder<TFactory> BindFactory();
    // A pool nested in its item: class Pool : MemoryPool<X, Args...> {} (or ComponentMemoryPool).
    template <class TPool>
    PoolBinder<TPool> BindMemoryPool();
    template <class TSignal>
    void DeclareSignal() {
        Bus().DeclareSignal<TSignal>();
    }
    // Drops this container's bindings of T under `id` while it is being
    // filled, so that a following Bind<T>() replaces them (a driver swapping
    // one service of an installed context). Answers how many were dropped;
    // DiException once the container is built.
    template <class T>
    int Unbind(std::string_view id = {}) {
        return UnbindContract(meta::TypeId::Of<T>(), id);
    }
    // Runs an installer built here with `args` first, then its Inject list;
    // the container keeps it.
    template <class TInstaller, class... Args>
    TInstaller& Install(Args&&... args);
    // Runs an installer the caller keeps alive while this container lives.
    void Install(Installer& installer);
    // Runs the installer registered under `name` (ProjectContext's registry).
    void Install(std::string_view registeredName);

    // --- Building ----------------------------------------------------------

    // Seals, validates, makes the eager objects, then initialises (1 to 3).
    void Build();
    // Checks every binding of this container and its children without making
    // anything; DiException listing every problem.
    void Validate() const;
    // Step 4 (also done by the destructor, which then frees the objects).
    void Dispose();

    // --- Lookups (factories, pools, the few classes that take the container) --

    template <class T>
    T& Resolve(std::string_view id = {});
    template <class T>
    T* TryResolve(std::string_view id = {});
    // Every binding of T: this container's first, then each parent's.
    template <class T>
    std::vector<T*> ResolveAll(std::string_view id = {});
    // A new T (creation arguments first, then its Inject list; then its
    // Construct chain), owned by the caller; it takes no part in the lifecycle.
    template <class T, class... Args>
    std::unique_ptr<T> Instantiate(Args&&... args);
    // A new component on `object`, injected (its Awake may already have run).
    template <class T>
    T& InstantiateComponent(engine::SceneObject& object);
    // A new instance of the template under `parent` (nullptr: the default
    // parent), made inactive, injected (its object contexts built), then
    // activated as authored and its object contexts initialised.
    engine::SceneObject& InstantiatePrefab(const engine::Template& prefab, engine::SceneObject* parent = nullptr);
    engine::SceneObject& InstantiatePrefab(const engine::Template& prefab, engine::SceneObject* parent,
                                           const engine::Vector3& worldPosition);
    // The same for a copy of an existing object.
    engine::SceneObject& InstantiatePrefab(const engine::SceneObject& original, engine::SceneObject* parent = nullptr);
    // The first T of a new instance (root first, inactive children included).
    template <class T>
    T& InstantiatePrefabForComponent(const engine::Template& prefab, engine::SceneObject* parent = nullptr);
    // Calls the Construct chain of an existing object.
    template <class T>
    void Inject(T& object);
    // Injects the components of an existing tree (object contexts in it are
    // built and initialised).
    void InjectGameObject(engine::SceneObject& root);

private:
    friend struct detail::ContainerAccess;
    friend class ObjectContext;
    friend class SceneContext;
    friend class ProjectContext;

    void Configure(engine::SceneObject* contextObject, engine::SceneObject* defaultParent, std::string name);
    void RunInstaller(Installer& installer);
    void OwnInstaller(std::unique_ptr<Installer> installer);
    detail::Binding& AddBinding();
    int UnbindContract(meta::TypeId contract, std::string_view id);
    // Steps 1-2 for the objects below `roots` (`contextRoot`'s own object context is this one).
    void BuildCore(const std::vector<engine::SceneObject*>& roots, engine::SceneObject* contextRoot);
    void Start();
    void InjectNewTree(engine::SceneObject& root, bool activate);

    void* ResolveRaw(const detail::InjectSite& site, meta::TypeId contract, std::string_view id, bool optional);
    void ResolveAllRaw(const detail::InjectSite& site, meta::TypeId contract, std::string_view id,
                       std::vector<void*>& out);
    const std::vector<detail::Instance>& Instances(detail::Binding& binding, std::vector<detail::Instance>& scratch);
    void RecordCreated(detail::Binding& binding, const detail::Instance& instance);
    void CheckUsable() const;
    void CollectProblems(std::vector<std::string>& problems) const;
    void CheckComponentTypes(const std::vector<engine::Component*>& components, std::vector<std::string>& problems) const;
    void FindCycles(std::vector<std::string>& problems) const;

    std::shared_ptr<detail::ContainerState> _state;
};

// --- templates ---------------------------------------------------------------

template <class... TContracts>
Binder<typename detail::FirstOf<TContracts...>::type, TContracts...> DiContainer::Bind() {
    static_assert(sizeof...(TContracts) > 0, "Bind needs at least one type");
    (detail::CheckPlainType<TContracts>(), ...);
    using First = typename detail::FirstOf<TContracts...>::type;
    Binder<First, TContracts...> binder(*this, AddBinding());
    binder.Reset(detail::DefaultProvider<First>());
    return binder;
}

template <class T, class... TInterfaces>
auto DiContainer::BindInterfacesTo() {
    detail::CheckPlainType<T>();
    if constexpr (sizeof...(TInterfaces) == 0) {
        static_assert(InjectAccess::HasInterfaces<T>(),
                      "BindInterfacesTo<T>: T lists no `using Interfaces = platform::di::Interfaces<...>;` "
                      "(or name them: BindInterfacesTo<T, IA, IB>())");
        static_assert(detail::CountOf(InjectAccess::InterfaceList<T>{}) > 0, "T's Interfaces list is empty");
        return [this]<class... Is>(Interfaces<Is...>) {
            return this->BindInterfacesTo<T, Is...>();
        }(InjectAccess::InterfaceList<T>{});
    } else {
        detail::CheckInterfaceList<T, TInterfaces...>();
        Binder<T, TInterfaces...> binder(*this, AddBinding());
        binder.Reset(detail::DefaultProvider<T>());
        return binder;
    }
}

template <class T, class... TInterfaces>
auto DiContainer::BindInterfacesAndSelfTo() {
    detail::CheckPlainType<T>();
    if constexpr (sizeof...(TInterfaces) == 0) {
        static_assert(InjectAccess::HasInterfaces<T>(),
                      "BindInterfacesAndSelfTo<T>: T lists no `using Interfaces = platform::di::Interfaces<...>;` "
                      "(or name them: BindInterfacesAndSelfTo<T, IA, IB>())");
        static_assert(detail::CountOf(InjectAccess::InterfaceList<T>{}) > 0, "T's Interfaces list is empty");
        return [this]<class... Is>(Interfaces<Is...>) {
            return this->BindInterfacesAndSelfTo<T, Is...>();
        }(InjectAccess::InterfaceList<T>{});
    } else {
        detail::CheckInterfaceList<T, TInterfaces...>();
        Binder<T, TInterfaces..., T> binder(*this, AddBinding());
        binder.Reset(detail::DefaultProvider<T>());
        return binder;
    }
}

template <class T>
auto DiContainer::BindInstance(T&& value) {
    return Bind<std::remove_cvref_t<T>>().FromInstance(std::forward<T>(value));
}

template <class TFactory>
FactoryBinder<TFactory> DiContainer::BindFactory() {
    using Value = typename TFactory::Value;
    return [this]<class... TArgs>(detail::TypeList<TArgs...>) {
        static_assert(std::is_base_of_v<PlaceholderFactory<Value, TArgs...>, TFactory>,
                      "BindFactory needs a class deriving from PlaceholderFactory<Value, Args...>");
        detail::Binding& binding = AddBinding();
        auto recipe = detail::DefaultFactoryRecipe<Value, TArgs...>();
        binding.concrete = meta::TypeId::Of<TFactory>();
        binding.contracts = {detail::Contract{meta::TypeId::Of<TFactory>(), &detail::CastTo<TFactory, TFactory>}};
        binding.scope = detail::Scope::Single;
        binding.provider = std::make_unique<detail::FactoryProvider<TFactory, Value, TArgs...>>(recipe);
        return FactoryBinder<TFactory>(*this, binding, recipe);
    }(typename TFactory::Arguments{});
}

template <class TPool>
PoolBinder<TPool> DiContainer::BindMemoryPool() {
    using Item = typename TPool::Item;
    static_assert(std::is_base_of_v<IDisposable, TPool>, "BindMemoryPool needs a MemoryPool or ComponentMemoryPool");
    detail::Binding& binding = AddBinding();
    auto recipe = detail::DefaultPoolRecipe<Item>();
    binding.concrete = meta::TypeId::Of<TPool>();
    binding.contracts = {detail::Contract{meta::TypeId::Of<TPool>(), &detail::CastTo<TPool, TPool>}};
    binding.scope = detail::Scope::Single;
    binding.disposeAs = [](void* pool) -> IDisposable* { return static_cast<TPool*>(pool); };
    binding.provider = std::make_unique<detail::PoolProvider<TPool>>(recipe);
    return PoolBinder<TPool>(*this, binding, recipe);
}

template <class TInstaller, class... Args>
TInstaller& DiContainer::Install(Args&&... args) {
    static_assert(std::is_base_of_v<Installer, TInstaller>, "Install<T>: T must be an Installer");
    std::unique_ptr<TInstaller> installer = detail::MakeInjected<TInstaller>(*this, std::forward<Args>(args)...);
    TInstaller& result = *installer;
    OwnInstaller(std::move(installer));
    RunInstaller(result);
    return result;
}

template <class T>
T& DiContainer::Resolve(std::string_view id) {
    const detail::InjectSite site{this, meta::TypeId::Of<void>(), meta::TypeId::Of<void>()};
    return *static_cast<T*>(ResolveRaw(site, meta::TypeId::Of<std::remove_cv_t<T>>(), id, false));
}

template <class T>
T* DiContainer::TryResolve(std::string_view id) {
    const detail::InjectSite site{this, meta::TypeId::Of<void>(), meta::TypeId::Of<void>()};
    return static_cast<T*>(ResolveRaw(site, meta::TypeId::Of<std::remove_cv_t<T>>(), id, true));
}

template <class T>
std::vector<T*> DiContainer::ResolveAll(std::string_view id) {
    const detail::InjectSite site{this, meta::TypeId::Of<void>(), meta::TypeId::Of<void>()};
    std::vector<void*> raw;
    ResolveAllRaw(site, meta::TypeId::Of<std::remove_cv_t<T>>(), id, raw);
    std::vector<T*> out;
    out.reserve(raw.size());
    for (void* p : raw) out.push_back(static_cast<T*>(p));
    return out;
}

template <class T, class... Args>
std::unique_ptr<T> DiContainer::Instantiate(Args&&... args) {
    static_assert(!std::is_base_of_v<engine::Component, T>, "components are made with InstantiateComponent");
    CheckUsable();
    return detail::MakeInjected<T>(*this, std::forward<Args>(args)...);
}

template <class T>
T& DiContainer::InstantiateComponent(engine::SceneObject& object) {
    static_assert(std::is_base_of_v<engine::Component, T>, "InstantiateComponent makes components");
    CheckUsable();
    T& component = object.AddComponent<T>();
    detail::ComponentInjectors::Register<T>();
    detail::InjectConstructChain<T>(component, *this, meta::TypeId::Of<T>());
    return component;
}

template <class T>
T& DiContainer::InstantiatePrefabForComponent(const engine::Template& prefab, engine::SceneObject* parent) {
    CheckUsable();
    detail::ObjectOptions options;
    if (parent != nullptr) {
        options.parent = parent;
        options.hasParent = true;
    }
    return detail::MakeFromPrefab<T>(*this, prefab, &options);
}

template <class T>
void DiContainer::Inject(T& object) {
    CheckUsable();
    detail::InjectConstructChain<T>(object, *this, meta::TypeId::Of<T>());
}

}  // namespace platform::di
