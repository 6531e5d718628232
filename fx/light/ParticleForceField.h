#pragma once
// A smoke effect's force field that lives DisableTimeout seconds of frame
// time: on its first frame it goes to z 0, and it switches its object off
// once the time is used up.

#include "platform/engine/objects/Behaviour.h"

namespace fx {

class ParticleForceField : public platform::engine::Behaviour {
public:
    float DisableTimeout = 5.0f;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace fx
