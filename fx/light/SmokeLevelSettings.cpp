/*
 * Passes itself to the light system on injection, so the system holds this component and not a
 * copy of LevelSmokeType.
 */
#include "fx/light/SmokeLevelSettings.h"

#include "fx/light/LightSystem.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace fx {

void SmokeLevelSettings::Construct(LightSystem* lightSystem) {
    _lightSystem = lightSystem;
    // With no light system bound, the component is inert.
    if (_lightSystem != nullptr) _lightSystem->SetSmokeLevelSettings(this);
}

void SmokeLevelSettings::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("LevelSmokeType", LevelSmokeType);
}

}  // namespace fx
