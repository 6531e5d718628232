#pragma once
// A set of pools, one per object template, each made on demand:
//
//   CustomPrefabPool<Spark>            items without a spawn parameter
//   CustomPrefabPool<FxSettings, Fx>   items spawned with one parameter
//
//   CustomPrefabPool<FxSettings, Fx> pools(container, settings, &fxRoot);
//   pools.WarmUp(explosion);                      // at start-up
//   Fx* fx = pools.Spawn(explosion, fxSettings);  // switched on, OnSpawn(fxSettings)
//   pools.Despawn(fx);                            // back to the pool its GetPrefab names
//   pools.Clear();                                // on teardown (parameter form)
//
// Protocol:
// - A template's pool is made by its first WarmUp or Spawn (CreatePool: a
//   CustomMemoryPool made by the container with the set's pool settings and a
//   ComponentFromPrefabFactory under the set's parent) and lives until Clear.
//   The parameter form's Spawn of a template that was not warmed up logs the
//   warning "<name> is cold. Warmup it first." and makes the pool.
// - Templates are told apart by their source (the file they were read from,
//   or the source name given to Template::Parse): two templates of one source
//   share a pool.
// - Despawn of an item whose template has no pool here throws
//   KeyNotFoundException and changes nothing; an item that is not out is
//   refused by its pool (platform::di::DiException).
// - Clear clears every pool (failures there are ignored: the kept items are
//   released as far as possible), disposes it and forgets it. Items that are
//   out at that moment stay as they are; returning one later is an error, as
//   its template has no pool any more.
// The container and the set's parent must outlive the set's use. Main thread
// only.

#include "core/pools/ComponentFromPrefabFactory.h"
#include "core/pools/CustomMemoryPool.h"
#include "core/runtime/Exceptions.h"
#include "core/logging/LogSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/di/MemoryPoolSettings.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace core {

namespace detail {

// What both forms share.
template <class TPool, class TComponent>
class CustomPrefabPoolBase {
public:
    using Pool = TPool;

    CustomPrefabPoolBase(platform::di::DiContainer& container, platform::di::MemoryPoolSettings memoryPoolSettings,
                         platform::engine::SceneObject* transformGroup)
        : _container(&container), _memoryPoolSettings(memoryPoolSettings), _transformGroup(transformGroup) {}

    // Makes the template's pool when it has none.
    void WarmUp(const platform::engine::Template& prefab) {
        if (_pools.find(prefab.source()) == _pools.end()) _pools.emplace(prefab.source(), CreatePool(prefab));
    }

    void Despawn(TComponent* item) {
        if (item == nullptr) throw ArgumentNullException("item");
        const platform::engine::Template& prefab = item->GetPrefab();
        auto it = _pools.find(prefab.source());
        if (it == _pools.end()) {
            throw KeyNotFoundException("CustomPrefabPool: the template '" + prefab.name() + "' (" + prefab.source() +
                                       ") has no pool in this set");
        }
        it->second->Despawn(item);
    }

    // A new pool for the template (not added to the set).
    std::unique_ptr<TPool> CreatePool(const platform::engine::Template& prefab) {
        std::unique_ptr<TPool> pool = _container->Instantiate<TPool>();
        auto factory = std::make_shared<ComponentFromPrefabFactory<TComponent>>(prefab, *_container, _transformGroup);
        platform::di::detail::PoolItemSource<TComponent> source;
        source.create = [factory] { return factory->Create(); };
        source.destroy = [](TComponent* item) { platform::engine::Object::Destroy(&item->gameObject()); };
        // The container's pools take their settings and item source only from
        // their binding; this is the same step BindMemoryPool takes.
        platform::di::detail::PoolAccess::Setup(*pool, _memoryPoolSettings, std::move(source));
        return pool;
    }

protected:
    TPool& PoolFor(const platform::engine::Template& prefab, bool warnWhenCold) {
        auto it = _pools.find(prefab.source());
        if (it == _pools.end()) {
            if (warnWhenCold) LogSystem::Warning(prefab.name() + " is cold. Warmup it first.");
            it = _pools.emplace(prefab.source(), CreatePool(prefab)).first;
        }
        return *it->second;
    }

    void ClearPools() {
        // Forgotten first, so a failing Dispose never leaves a half-cleared set.
        std::map<std::string, std::unique_ptr<TPool>, std::less<>> pools = std::move(_pools);
        _pools.clear();
        for (auto& entry : pools) {
            try {
                entry.second->Clear();
            } catch (const std::exception&) {
                // The kept items that could not be released stay where they are.
            }
            entry.second->Dispose();
        }
    }

private:
    platform::di::DiContainer* _container;
    platform::di::MemoryPoolSettings _memoryPoolSettings;
    std::map<std::string, std::unique_ptr<TPool>, std::less<>> _pools;
    platform::engine::ObjectRef<platform::engine::SceneObject> _transformGroup;
};

}  // namespace detail

template <class... Ts>
class CustomPrefabPool;

template <class TComponent>
class CustomPrefabPool<TComponent> : public detail::CustomPrefabPoolBase<CustomMemoryPool<TComponent>, TComponent> {
    using Base = detail::CustomPrefabPoolBase<CustomMemoryPool<TComponent>, TComponent>;

public:
    using Base::Base;

    // An item of the template's pool (made now when missing).
    TComponent* Spawn(const platform::engine::Template& prefab) { return this->PoolFor(prefab, false).Spawn(); }
};

template <class TParam, class TComponent>
class CustomPrefabPool<TParam, TComponent>
    : public detail::CustomPrefabPoolBase<CustomMemoryPool<TParam, TComponent>, TComponent> {
    using Base = detail::CustomPrefabPoolBase<CustomMemoryPool<TParam, TComponent>, TComponent>;

public:
    using Base::Base;

    // An item of the template's pool spawned with `param`; a cold template
    // is warned about and warmed up now.
    TComponent* Spawn(const platform::engine::Template& prefab, TParam param) {
        return this->PoolFor(prefab, true).Spawn(std::move(param));
    }

    // Empties every pool and forgets them.
    void Clear() { this->ClearPools(); }
};

}  // namespace core
