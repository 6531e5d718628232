#pragma once
// A temperature display that steps forward with each finished interaction:
// each step plays the next of TemperatureStates on TemperatureAnimation, and
// at the last step the display fades out over half a second. Every finished
// interaction then steps the object on with multiplier 1.

#include "level/interactables/forward/ForwardStateController.h"
#include "platform/tween/Tween.h"

#include <string>
#include <vector>

namespace platform::anim {
class SkeletonAnimation;
}

namespace level {

class ThermalForwardStateController : public ForwardStateController {
public:
    // Designer.
    platform::anim::SkeletonAnimation* TemperatureAnimation = nullptr;
    std::vector<std::string> TemperatureStates;
    bool IsDoubleMultiplier = false;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void OnInteractionFinished(int multiplier) override;
    int GetCurrentTemperature() const { return _currentTemperature; }
    int GetCurrentAnimation() const { return _currentAnimation; }
    float GetFadeAlpha() const { return _fadeAlpha; }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void SetAlpha(float alpha);

    int _currentTemperature = 0;
    int _currentAnimation = 0;
    float _fadeAlpha = 1;
    platform::tween::Tween _fade;
};

}  // namespace level
