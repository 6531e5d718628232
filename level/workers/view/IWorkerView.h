#pragma once
// The worker's view as the facade and the animation controller use it.

#include "level/workers/worker/eDirection.h"
#include "platform/engine/transform/Vector3.h"

#include <string>

namespace platform::engine {
class SceneObject;
}

namespace level {

class IWorkerView {
public:
    virtual ~IWorkerView() = default;
    virtual std::string GetGoalTag() const = 0;
    virtual void SetDirection(eDirection direction) = 0;
    virtual eDirection GetDirection() const = 0;
    virtual void SetVisibility(bool flag) = 0;
    virtual bool GetVisibility() const = 0;
    virtual platform::engine::Vector3 GetPosition() const = 0;
    virtual void ShowMovementBoostEffect(bool show, bool withDelay) = 0;
    // The projection's child object; std::logic_error for an unknown direction.
    virtual platform::engine::SceneObject* GetViewProjection(eDirection direction) const = 0;
};

}  // namespace level
