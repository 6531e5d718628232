#pragma once
// The lighting and restorable-light bonus effects on the object.

namespace level {

class IBonusEffectProvider {
public:
    virtual ~IBonusEffectProvider() = default;
    virtual void StartLightRestorable() = 0;
    virtual void StopLightRestorable() = 0;
    virtual void StartLighting() = 0;
    virtual void StopLighting() = 0;
    virtual bool IsLight() = 0;
    virtual bool IsLightRestorable() = 0;
};

}  // namespace level
