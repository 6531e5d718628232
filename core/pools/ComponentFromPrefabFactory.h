#pragma once
// The item factory of one template's pool: each Create instantiates the
// template under the given parent through the container (so the new tree is
// injected and its object contexts are built) and answers the first
// TComponent of the new object, root first, inactive children included.
//
// The parent is held weakly. No parent (nullptr) means the container's
// default parent; a parent that has been destroyed since is an error, not a
// silent move to another place.

#include "core/runtime/Exceptions.h"
#include "platform/di/DiContainer.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"

#include <string>
#include <utility>

namespace core {

template <class TComponent>
class ComponentFromPrefabFactory : public platform::di::IFactory<TComponent> {
public:
    ComponentFromPrefabFactory(platform::engine::Template prefab, platform::di::DiContainer& container,
                               platform::engine::ObjectRef<platform::engine::SceneObject> transformGroup)
        : _container(&container), _prefab(std::move(prefab)), _transformGroup(std::move(transformGroup)) {}

    TComponent* Create() override {
        platform::engine::SceneObject* parent = _transformGroup.Get();
        if (parent == nullptr && _transformGroup.IsGone()) {
            throw InvalidOperationException("ComponentFromPrefabFactory: the parent for new '" + _prefab.name() +
                                            "' items was destroyed");
        }
        return &_container->InstantiatePrefabForComponent<TComponent>(_prefab, parent);
    }

    const platform::engine::Template& Prefab() const { return _prefab; }

private:
    platform::di::DiContainer* _container;
    platform::engine::Template _prefab;
    platform::engine::ObjectRef<platform::engine::SceneObject> _transformGroup;
};

}  // namespace core
