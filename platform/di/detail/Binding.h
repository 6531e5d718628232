#pragma once
// Container-internal: the type-erased records the container keeps per
// binding. Not for game code.

#include "platform/engine/objects/ObjectRef.h"
#include "platform/meta/TypeId.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class SceneObject;
}

namespace platform::di {
class DiContainer;
class IDisposable;
}  // namespace platform::di

namespace platform::di::detail {

enum class DependencyKind : std::uint8_t { Required, Optional, Lazy, All, Builtin };

// One dependency as declared: the wanted type, its id, how it is wanted.
struct DependencyInfo {
    meta::TypeId contract;
    std::string_view id;
    DependencyKind kind;
};

// The dependencies one class declares in one place (its Inject list, or one
// Construct). `consumer` is that class: WhenInjectedInto matches it.
struct ConsumerInfo {
    meta::TypeId consumer;
    std::vector<DependencyInfo> dependencies;
    // Resolved later than the binding's own creation (factory products, pool
    // items made on demand): checked for presence, but no construction cycle.
    bool deferred = false;
};

// What building or injecting something needs, for validation without
// creating anything. A non-empty `problem` says why it cannot be made at all.
struct Requirements {
    meta::TypeId built = meta::TypeId::Of<void>();
    std::vector<ConsumerInfo> consumers;
    std::string problem;

    void Append(Requirements other, bool deferred = false) {
        for (auto& consumer : other.consumers) {
            consumer.deferred = consumer.deferred || deferred;
            consumers.push_back(std::move(consumer));
        }
        if (problem.empty()) problem = std::move(other.problem);
    }
};

// One object a binding yields: the address of its concrete type, and for
// components their identity (generation 0 for plain objects).
struct Instance {
    void* object = nullptr;
    engine::ObjectId component{};
};

enum class Scope : std::uint8_t { Unset, Transient, Single };

// A type the binding answers for, and the cast from the concrete type to it.
struct Contract {
    meta::TypeId type;
    void* (*cast)(void*);
};

struct Binding;

// Where new scene objects of a binding go, and their name.
struct ObjectOptions {
    std::string name;
    engine::ObjectRef<engine::SceneObject> parent;
    bool hasParent = false;
    std::function<engine::SceneObject*(DiContainer&)> parentGetter;
    std::string group;
};

// How a binding yields its objects.
class Provider {
public:
    virtual ~Provider() = default;
    // Appends the objects of one request. `owner` is the binding's container.
    virtual void Provide(DiContainer& owner, Binding& binding, std::vector<Instance>& out) = 0;
    virtual Requirements Requires() const { return {}; }
    // "new Foo", "component Foo in children", ... for messages.
    virtual std::string Describe() const = 0;
    // Each Provide makes new objects (rather than handing out existing ones).
    virtual bool MakesNew() const { return false; }
    // Plain `new T` of the concrete type; two singles of that kind for one
    // concrete type in one container would silently make two objects.
    virtual bool IsPlainNew() const { return false; }
    virtual bool MayYieldMany() const { return false; }
    // Makes scene objects, so the object options (name, parent) apply.
    virtual bool MakesSceneObjects() const { return false; }
};

struct Binding {
    std::size_t order = 0;
    meta::TypeId concrete = meta::TypeId::Of<void>();
    std::vector<Contract> contracts;
    std::string id;
    std::vector<meta::TypeId> whenInjectedInto;
    Scope scope = Scope::Unset;
    bool nonLazy = false;
    std::unique_ptr<Provider> provider;
    std::shared_ptr<ObjectOptions> objectOptions;
    // Disposed at teardown though not bound under IDisposable (memory pools).
    IDisposable* (*disposeAs)(void*) = nullptr;

    // Resolution state.
    bool singleReady = false;
    bool lifecycleRecorded = false;
    int building = 0;
    std::vector<Instance> single;

    const Contract* FindContract(meta::TypeId type) const {
        for (const Contract& contract : contracts) {
            if (contract.type == type) return &contract;
        }
        return nullptr;
    }
    // "IFoo, Foo (id "x")" for messages.
    std::string ContractNames() const;
};

// Ownership of a plain object of any type.
struct OwnedBase {
    virtual ~OwnedBase() = default;
};
template <class T>
struct Owned final : OwnedBase {
    explicit Owned(std::unique_ptr<T> o) : object(std::move(o)) {}
    std::unique_ptr<T> object;
};

}  // namespace platform::di::detail
