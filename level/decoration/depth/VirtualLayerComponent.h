#pragma once
// Pins the depth of a scene object that is no map entity to its layer alone:
// z = -100 x layer, set in the late update whenever it drifted; x and y stay.

#include "level/tasks/entities/EVirtualLayer.h"
#include "platform/engine/objects/Behaviour.h"

namespace level {

class VirtualLayerComponent : public platform::engine::Behaviour {
public:
    EVirtualLayer _layer = EVirtualLayer::Layer5;

    void Construct() {}
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void LateUpdate() override;
};

}  // namespace level
