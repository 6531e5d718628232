#pragma once
// Wiggles a button now and then: StartDelay seconds after the object is
// created, then every MinDelay to MaxDelay seconds (drawn each time, both
// ends included), a rotation punch of Power degrees about the axis out of
// the screen.

#include "core/time/Timer.h"
#include "platform/engine/objects/Behaviour.h"

#include <optional>

namespace ui {

class ButtonAttentionRotationComponent : public platform::engine::Behaviour {
public:
    int MaxDelay = 10;
    int MinDelay = 5;
    int StartDelay = 2;
    float Power = 15.0f;
    float Duration = 1.0f;
    float Elasticity = 1.0f;
    int Vibrato = 10;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::optional<core::Timer> _timer;
};

}  // namespace ui
