#pragma once
// Holds its object's track-0 animation back for Delay seconds plus a random
// 0.05 to 0.15 s on the first frame, so copies do not start in step.
// Document field: "Delay".

#include "platform/engine/objects/Behaviour.h"

namespace level {

class SkeletonAnimationDelay : public platform::engine::Behaviour {
public:
    float Delay = 0;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Start() override;
};

}  // namespace level
