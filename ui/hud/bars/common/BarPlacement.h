#pragma once
// Where HUD items over map objects go: a bar, marker or hint is placed by
// the world point of its anchor on the camera canvas. Kept in one place so
// that it follows the interface layout when screen mapping changes.

#include "platform/engine/transform/Vector3.h"

namespace platform::engine {
class Component;
}

namespace ui {

void PlaceAtWorldPoint(platform::engine::Component& item, const platform::engine::Vector3& worldPoint);
platform::engine::Vector3 WorldPointOf(const platform::engine::Component& item);

}  // namespace ui
