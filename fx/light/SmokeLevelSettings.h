#pragma once
// A level's choice of darkness: handed to the light system when injected,
// so its overlay image follows LevelSmokeType whatever the scene's tags say.

#include "fx/light/ESmokeType.h"
#include "platform/engine/objects/Behaviour.h"

namespace fx {

class LightSystem;

class SmokeLevelSettings : public platform::engine::Behaviour {
public:
    ESmokeType LevelSmokeType = ESmokeType::NightBackground;

    void Construct(LightSystem* lightSystem);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    LightSystem* _lightSystem = nullptr;
};

}  // namespace fx
