#pragma once
// A building on the map, registered with the BuildingManager when it starts.

namespace platform::engine {
class SceneObject;
}

namespace level {

class IBuilding {
public:
    virtual ~IBuilding() = default;
    virtual platform::engine::SceneObject& GetGameObject() const = 0;
};

}  // namespace level
