#pragma once
// Un-mirrors its object when its reference object is mirrored: on creation,
// a TargetTransform whose local x scale is below 0 negates this object's
// local x scale (y and z unchanged). Document field: "TargetTransform" (a
// designer reference path).

#include "platform/engine/Behaviour.h"

#include <string>

namespace platform::engine {
class Transform;
}

namespace level {

class ReverseTransformComponent : public platform::engine::Behaviour {
public:
    platform::engine::Transform* TargetTransform = nullptr;

    void ReadFields(const nlohmann::json& fields) override;

protected:
    void Awake() override;

private:
    std::string _targetPath;
};

}  // namespace level
