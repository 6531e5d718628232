#pragma once
// A rotation puzzle with counted presses: the first press moves the children
// a quarter step, the TargetInteract-th press half a step in half the time
// and makes every child usable, and every press turns the controller's
// picture by the angle the children travel.

#include "level/interactables/kinds/rotation/RotationController.h"
#include "platform/tween/Tween.h"

namespace level {

class RotationControllerWithCounter : public RotationController {
public:
    // Designer: the press (from 1) that moves half a step and unlocks all.
    int TargetInteract = 2;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void OnGamePauseChanged(bool flag) override;
    bool IsHalfPath() const { return TargetInteract == _countInteract; }
    float GetCurrentAngle() const { return _currentAngle; }
    int GetCountInteract() const { return _countInteract; }

protected:
    int StartOffset() const override { return _step / 4; }
    float FirstPressTimeShare() const override { return 0.25f; }
    int LaterStep() const override { return IsHalfPath() ? _step / 2 : _step; }
    float LaterTimeShare() const override { return IsHalfPath() ? 0.5f : 1.0f; }
    bool UnlocksAllOnThisPress() const override { return IsHalfPath(); }
    bool RecalculatesSubLevel() const override { return false; }
    void BeforePress() override;
    void OnChildMove(const std::vector<platform::engine::Vector3>& path, float duration) override;

private:
    int _countInteract = 0;
    float _currentAngle = 0;
    platform::tween::Tween _rotationSequence;
};

}  // namespace level
