#pragma once
// The container's component pool for items that implement the matching form
// of ICustomPrefabPoolable:
//
//   CustomMemoryPool<Spark>            items without a spawn parameter
//   CustomMemoryPool<FxSettings, Fx>   items spawned with one parameter
//
// Spawn: the base step (the item's own Reinitialize, when it has one taking
// the spawn arguments), then its object is switched on, then OnSpawn.
// Despawn: the base step (switched off and put back under the parent it was
// made under), then OnDespawn; the parameter form switches the object off
// before OnDespawn, the other one after it. Everything else (refusing an item
// that is not out, growth, clearing) is the container's pool. Usually made by
// CustomPrefabPool, one per template.

#include "core/pools/ICustomPrefabPoolable.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/SceneObject.h"

#include <type_traits>

namespace core {

template <class... Ts>
class CustomMemoryPool;

template <class TComponent>
class CustomMemoryPool<TComponent> : public platform::di::ComponentMemoryPool<TComponent> {
    static_assert(std::is_base_of_v<ICustomPrefabPoolable<>, TComponent>,
                  "CustomMemoryPool<T>: T implements ICustomPrefabPoolable<>");
    using Base = platform::di::ComponentMemoryPool<TComponent>;

protected:
    void Reinitialize(TComponent* item) override {
        Base::Reinitialize(item);
        item->gameObject().SetActive(true);
        item->OnSpawn();
    }
    void OnDespawned(TComponent* item) override {
        Base::OnDespawned(item);
        item->OnDespawn();
        item->gameObject().SetActive(false);
    }
};

template <class TParam, class TComponent>
class CustomMemoryPool<TParam, TComponent> : public platform::di::ComponentMemoryPool<TComponent, TParam> {
    static_assert(std::is_base_of_v<ICustomPrefabPoolable<TParam>, TComponent>,
                  "CustomMemoryPool<P, T>: T implements ICustomPrefabPoolable<P>");
    using Base = platform::di::ComponentMemoryPool<TComponent, TParam>;

protected:
    void Reinitialize(TParam param, TComponent* item) override {
        // The base step without an item Reinitialize does nothing here (the
        // container's default would refuse it).
        if constexpr (requires { item->Reinitialize(param); }) Base::Reinitialize(param, item);
        item->gameObject().SetActive(true);
        item->OnSpawn(param);
    }
    void OnDespawned(TComponent* item) override {
        Base::OnDespawned(item);
        item->gameObject().SetActive(false);
        item->OnDespawn();
    }
};

}  // namespace core
