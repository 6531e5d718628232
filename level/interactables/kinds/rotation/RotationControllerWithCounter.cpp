/*
 * Counts the presses and turns the controller's picture along with the children. BeforePress
 * raises the count before the base Click asks the hooks that compare it with TargetInteract, and
 * OnChildMove derives the turn from the path of a moving child.
 */
#include "level/interactables/kinds/rotation/RotationControllerWithCounter.h"

#include "level/interactables/states/base/IState.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/Shortcuts.h"

#include <cmath>
#include <numbers>

namespace level {

using platform::engine::Vector3;

void RotationControllerWithCounter::DescribeFields(platform::engine::FieldVisitor& fields) {
    RotationController::DescribeFields(fields);
    fields.Field("TargetInteract", TargetInteract);
}

void RotationControllerWithCounter::OnGamePauseChanged(bool flag) {
    RotationController::OnGamePauseChanged(flag);
    // The picture's tween is not in the base class's _sequence, so it has to be paused and resumed
    // here.
    if (flag) {
        _rotationSequence.Pause();
    } else {
        _rotationSequence.Play();
    }
}

void RotationControllerWithCounter::BeforePress() { ++_countInteract; }

void RotationControllerWithCounter::OnChildMove(const std::vector<Vector3>& path, float duration) {
    // The hook runs once per child, but one turn is enough: while the picture's tween plays,
    // further calls change nothing.
    if (path.empty() || _rotationSequence.IsPlaying()) return;
    const Vector3 centre = transform().position();
    const Vector3 from{centre.x - path.front().x, centre.y - path.front().y, 0};
    const Vector3 to{centre.x - path.back().x, centre.y - path.back().y, 0};
    // The cross and dot products give the signed angle between the path's first and last point,
    // seen from the centre. A negative one is taken the long way round: -90 becomes 270.
    float angle = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y) * 180.0f /
                  std::numbers::pi_v<float>;
    if (angle < 0) angle += 360.0f;
    // The sum is kept because the tween is given a total angle: a second turn of 90 aims at 180.
    _currentAngle += angle;
    IState* state = CurrentState();
    auto* picture = state != nullptr ? state->GetGameObject() : nullptr;
    if (picture == nullptr) return;
    _rotationSequence = platform::tween::DOLocalRotate(picture->transform(), Vector3{0, 0, _currentAngle}, duration,
                                                       platform::tween::RotateMode::Fast);
}

}  // namespace level
