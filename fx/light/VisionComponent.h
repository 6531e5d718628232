#pragma once
// A light source of a night level. Injected: shows its sprite (if any) at
// Radius x ScaleFactor and, unless ActiveOnStart, switches its object off.
// Each time it is enabled it registers its circle (x, y, Radius) with the
// light system and plays its appear animation (scale up from 0 over 0.5 s,
// fade in over 1.5 s); an ActiveOnStart light registers once more on its
// first frame. Switching it off later leaves its circle registered.

#include "platform/engine/objects/Behaviour.h"

namespace fx {

class LightSystem;

class VisionComponent : public platform::engine::Behaviour {
public:
    bool ActiveOnStart = false;
    float Radius = 0.0f;
    float ScaleFactor = 1.0f;

    void Construct(LightSystem* lightSystem);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Register();
    void Appear();

    LightSystem* _lightSystem = nullptr;
};

}  // namespace fx
