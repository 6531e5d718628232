#pragma once
// What the hammer bonus asks of a target.

#include "platform/engine/transform/Vector3.h"

namespace platform::engine {
class SceneObject;
}

namespace level {

class IHammerBonusProvider {
public:
    virtual ~IHammerBonusProvider() = default;
    virtual bool IsAvailableBonus() = 0;
    virtual void ApplyHammerBonus(float multiplier) = 0;
    virtual void SetApplyingBonus(bool flag) = 0;
    virtual platform::engine::Vector3 GetHammerBonusIconPosition() = 0;
    virtual platform::engine::SceneObject* GetGameObject() = 0;
};

}  // namespace level
