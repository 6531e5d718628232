#pragma once
// Keeps exactly one interface event system: at construction it creates the
// kept object "EventSystemManager" (event system, base input, standalone
// input module) and destroys the object of every other event system that
// exists at that moment (inactive ones included).

#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"

namespace app {

class EventSystemManager {
public:
    EventSystemManager();

    platform::engine::SceneObject* GetHostObject() const { return _hostObject.Get(); }

private:
    platform::engine::ObjectRef<platform::engine::SceneObject> _hostObject;
};

}  // namespace app
