#pragma once
// The end points of a spawner of several enemies. Each end point holds the
// enemy standing there (placed by the designer, later a thrown one) and its
// world position, which a placed enemy marks at initialisation.

#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Vector3.h"

#include <string>
#include <vector>

namespace level {

struct EndObjectSettings {
    platform::engine::ObjectRef<platform::engine::SceneObject> Resource;
    platform::engine::Vector3 Position;

    // A standing enemy marks its end point.
    void SetResourcePosition();
};

struct ManyDropSettings {
    // The enemy template (a template name).
    std::string ResourcePrefab;
    platform::engine::Vector3 StartPositionOffset;
    std::vector<EndObjectSettings> EndObjects;
};

}  // namespace level
