#pragma once
// One graphic under a pointer, as the event system's ray cast reports it.

#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"

namespace platform::ui {

class Graphic;

struct RaycastResult {
    // The object carrying the graphic (weak: it may be destroyed later).
    engine::ObjectRef<engine::SceneObject> gameObject;
    engine::ObjectRef<Graphic> graphic;
    // Sorting order of the graphic's root canvas.
    int sortingOrder = 0;
};

}  // namespace platform::ui
