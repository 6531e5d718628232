#pragma once
// A map object that goal definitions name by its goal tag. IsCountGoals says
// whether it may be dropped from a goal's open targets now.

#include <string>

namespace platform::engine {
class SceneObject;
}

namespace level {

class IGoalTarget {
public:
    virtual ~IGoalTarget() = default;
    virtual platform::engine::SceneObject* GetGameObject() = 0;
    virtual bool IsCountGoals() = 0;
    virtual std::string GetGoalTag() = 0;
};

}  // namespace level
