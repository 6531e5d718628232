#pragma once
// The object a spawn-and-move state sets travelling: made once from the
// drop template through the interactable's sub-container at the start
// offset (no parent, no rotation, scale 1, active) and, when it has a
// moving provider, sent to the end offset. When its flying controller
// announces the end of the trip, it and the owning interactable advance.

#include "level/tasks/settings/ObjectSettings.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/scene/Template.h"

#include <optional>

namespace platform::di {
class DiContainer;
}
namespace platform::engine {
class SceneObject;
}

namespace level {

class IStateController;
class StateController;

class SpawnedMovingObject {
public:

    // A template given in code wins over the settings' template name.
    void SetPrefab(platform::engine::Template prefab) { _prefab = std::move(prefab); }

    // Nothing after the first call. False when nothing could be made (no
    // container, or a template that is missing or does not load: logged).
    bool Spawn(platform::di::DiContainer* container, const ResourceDropSettings& settings,
               const platform::engine::SceneObject& state);
    bool IsSpawned() const { return _spawned; }
    platform::engine::SceneObject* Get() const { return _object.Get(); }
    // The spawned object's controller; nullptr when none or gone.
    StateController* Controller() const;
    bool Is(const StateController* controller) const;

private:
    std::optional<platform::engine::Template> _prefab;
    platform::engine::ObjectRef<platform::engine::SceneObject> _object;
    bool _spawned = false;
};

}  // namespace level
