#include "level/interactables/states/moving/MovingState.h"

#include "level/interactables/kinds/movers/MovingStateController.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/engine/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/tween/Shortcuts.h"

namespace level {

void MovingState::ReadFields(const nlohmann::json& fields) {
    BaseState::ReadFields(fields);
    Speed = platform::json::Optional<float>(fields, "Speed", Speed, "MovingState");
}

void MovingState::Enter() {
    BaseState::Enter();
    if (auto* controller = dynamic_cast<MovingStateController*>(&_stateController.Get())) controller->NextWaypoint();
}

void MovingState::Exit() {
    _walk.Kill();
    BaseState::Exit();
}

void MovingState::GoToPoint(WayPoint* wayPoint) {
    auto* controller = dynamic_cast<MovingStateController*>(&_stateController.Get());
    if (controller == nullptr || wayPoint == nullptr) return;
    auto& root = controller->transform();
    const auto target = wayPoint->transform().position();
    const float distance = platform::engine::Vector3::Distance2D(root.position(), target);
    const float duration = Speed > 0 ? distance / Speed : 0.0f;
    _walk.Kill();
    platform::engine::ObjectRef<WayPoint> point(wayPoint);
    _walk = platform::tween::DOMove(root, target, duration)
                .SetEase(platform::tween::Ease::Linear)
                .OnComplete([controller, point] {
                    if (WayPoint* reached = point.Get()) controller->CompleteMoving(reached);
                });
}

}  // namespace level
