#pragma once
// The 2D hit test shared by the input managers: the colliders at a world
// point (exact, then within a pick radius) ordered by a rank.

#include "app/input/IInputManager.h"
#include "platform/engine/transform/Vector2.h"

#include <functional>
#include <vector>

namespace platform::engine {
class Collider2D;
class SceneObject;
}  // namespace platform::engine

namespace app {

class IInputProvider;

// The object is one of the filters or under one of them (inactive parts
// under a filter not counted); false for none.
bool IsInsideFilters(const platform::engine::SceneObject* object, const std::vector<MapObjectRef>& filters);
// Whether a map object carries the worker interface.
bool IsWorkerObject(const platform::engine::SceneObject* object);
// Whether the interface event system reports something under the screen
// point; false without an event system.
bool IsInterfaceHit(platform::engine::Vector2 screenPosition);
// The colliders' input providers (objects without one dropped), stable by
// type ascending, then reversed when `reverse` is set.
std::vector<IInputProvider*> SortedProviders(const std::vector<platform::engine::Collider2D*>& colliders,
                                             bool reverse);

}  // namespace app
