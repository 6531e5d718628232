#pragma once
// A memory pool of components (items live on their own scene objects):
// a new item is switched off at once, switched on when spawned, and switched
// off and put back under the parent it was made under when returned.
// Destroying an item (Clear, MaxSize) destroys its object. An item whose
// object was destroyed elsewhere is dropped instead of handed out.
//
//   class UIHint : public platform::engine::Behaviour {
//   public:
//       class Pool : public platform::di::ComponentMemoryPool<UIHint, IHintProvider*, EHintType> {};
//       void Reinitialize(IHintProvider* provider, EHintType type);
//   };
//   Container().BindMemoryPool<UIHint::Pool>().WithInitialSize(2)
//       .FromComponentInNewPrefab(hintTemplate).UnderTransformGroup("Hints");

#include "platform/di/MemoryPool.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"

#include <type_traits>
#include <unordered_map>

namespace platform::di {

template <class TItem, class... TArgs>
class ComponentMemoryPool : public MemoryPool<TItem, TArgs...> {
protected:
    void OnCreated(TItem* item) override {
        static_assert(std::is_base_of_v<engine::Component, TItem>, "a component pool holds components");
        engine::SceneObject& object = item->gameObject();
        object.SetActive(false);
        _kept[item] = Kept{engine::ObjectRef<TItem>(item), engine::ObjectRef<engine::SceneObject>(object.parent())};
    }
    void OnDestroyed(TItem* item) override { _kept.erase(item); }
    void OnSpawned(TItem* item) override { item->gameObject().SetActive(true); }
    void OnDespawned(TItem* item) override {
        engine::SceneObject& object = item->gameObject();
        object.SetActive(false);
        auto it = _kept.find(item);
        if (it != _kept.end()) {
            engine::SceneObject* home = it->second.parent.Get();
            if (object.parent() != home && (home != nullptr || it->second.parent.IsEmpty())) {
                object.SetParent(home, false);
            }
        }
    }
    bool IsUsable(const TItem* item) const override {
        auto it = _kept.find(const_cast<TItem*>(item));
        return it != _kept.end() && it->second.item.Get() != nullptr;
    }

private:
    struct Kept {
        engine::ObjectRef<TItem> item;
        engine::ObjectRef<engine::SceneObject> parent;
    };
    std::unordered_map<TItem*, Kept> _kept;
};

}  // namespace platform::di
