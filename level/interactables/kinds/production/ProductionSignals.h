#pragma once
// Signals the production states fire on their building's own bus, with the
// firing state's scene object.

namespace platform::engine {
class SceneObject;
}

namespace level {

// The producing state's timer ran out.
struct ProductionBuilding_ProductionFinishedSignal {
    platform::engine::SceneObject* GameObject = nullptr;
};

// The post-production animation completed.
struct ProductionBuilding_PostProductionFinishedSignal {
    platform::engine::SceneObject* GameObject = nullptr;
};

}  // namespace level
