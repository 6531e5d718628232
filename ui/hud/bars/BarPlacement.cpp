/*
 * Writes and reads a component's world position through its transform, so WorldPointOf gives back
 * the point that PlaceAtWorldPoint stored.
 */
#include "ui/hud/bars/BarPlacement.h"

#include "platform/engine/objects/Component.h"
#include "platform/engine/transform/Transform.h"

namespace ui {

void PlaceAtWorldPoint(platform::engine::Component& item, const platform::engine::Vector3& worldPoint) {
    item.transform().SetPosition(worldPoint);
}

platform::engine::Vector3 WorldPointOf(const platform::engine::Component& item) {
    return item.transform().position();
}

}  // namespace ui
