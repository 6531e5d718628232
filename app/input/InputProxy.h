#pragma once
// A hit on an object that carries a proxy counts as a hit on Target (the
// interactable controller puts one on each of its state objects).

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"

namespace app {

class InputProxy : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::engine::SceneObject> Target;
};

}  // namespace app
