#pragma once
// The container's component pool with three spawn parameters that remembers
// the items it made and has not had back, so that disposing it returns them
// all before it releases its kept items:
//
//   class Flash : public Behaviour {
//   public:
//       class Pool : public core::CleanablePool<Vector3, Color, float, Flash> {};
//       void Reinitialize(Vector3 position, Color colour, float seconds);
//   };
//   Container().BindMemoryPool<Flash::Pool>().FromComponentInNewPrefab(flash).UnderTransformGroup("Flashes");
//
// Dispose (the container calls it at teardown): the base disposal (kept
// items released), then every remembered item is returned, a refused return
// skipped, then the pool is cleared, so no item of the pool is left over.
// Items whose objects were destroyed are forgotten when the pool notices.

#include "platform/di/ComponentMemoryPool.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace core {

template <class TParam1, class TParam2, class TParam3, class TComponent>
class CleanablePool : public platform::di::ComponentMemoryPool<TComponent, TParam1, TParam2, TParam3> {
    using Base = platform::di::ComponentMemoryPool<TComponent, TParam1, TParam2, TParam3>;

public:
    void Dispose() override {
        Base::Dispose();
        const std::vector<TComponent*> items = _activeItems;
        for (TComponent* item : items) {
            try {
                this->Despawn(item);
            } catch (const std::exception&) {
                // Not out of the pool (already returned): nothing to give back.
            }
        }
        this->Clear();
    }

protected:
    void OnDespawned(TComponent* item) override {
        Base::OnDespawned(item);
        Forget(item);
    }
    void OnCreated(TComponent* item) override {
        Base::OnCreated(item);
        _activeItems.push_back(item);
    }
    // A destroyed item leaves the list too, so it never holds a dangling pointer.
    void OnDestroyed(TComponent* item) override {
        Base::OnDestroyed(item);
        Forget(item);
    }

private:
    void Forget(TComponent* item) {
        auto it = std::find(_activeItems.begin(), _activeItems.end(), item);
        if (it != _activeItems.end()) _activeItems.erase(it);
    }

    // Made by the pool and not returned since.
    std::vector<TComponent*> _activeItems;
};

}  // namespace core
