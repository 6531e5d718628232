#pragma once
// The pointer input source that other components inject (the touch manager,
// or the mouse variant).

#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Vector3.h"

#include <vector>

namespace app {

// A weak handle to a map object (it may be destroyed while signals and
// filters still name it).
using MapObjectRef = platform::engine::ObjectRef<platform::engine::SceneObject>;

class IInputManager {
public:
    virtual ~IInputManager() = default;
    // World position of the first finger (z = 0).
    virtual platform::engine::Vector3 GetPointerPosition() const = 0;
    virtual bool IsPointerDown() const = 0;
    virtual bool IsObjectAllowed(const platform::engine::SceneObject* object) const = 0;
    virtual bool IsPointerOverUI() const = 0;
    virtual void SetFilters(std::vector<MapObjectRef> objects) = 0;
};

}  // namespace app
