#pragma once
// The van of the chest layout: a picture with wheels that drives in to the
// centre and out to the far side. Its drives are bound in the layout; the
// chest window itself never calls them.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <string_view>
#include <vector>

namespace platform::ui {
class Image;
}

namespace ui {

class ChestWindowVan : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "ChestWindowVan";

    platform::engine::Vector3 RewardsTargetPosition() const;
    platform::engine::Vector3 StartPosition() const;
    platform::engine::Vector3 EndPosition() const;

    void ResetPosition();
    void ToggleWheels(bool on);
    void MoveToCenter(std::function<void()> completion = {});
    void MoveToEnd(std::function<void()> completion = {});
    void Punch();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    float HorizontalDistance() const;
    void Drive(float x, std::function<void()> arrived);

    float _moveDuration = 1.0f;
    float _wheelSpinDuration = 1.5f;
    platform::tween::Ease _moveEase = platform::tween::Ease::Linear;
    platform::engine::ObjectRef<platform::engine::SceneObject> _rewardsTarget;
    std::vector<platform::engine::ObjectRef<platform::ui::Image>> _wheels;
};

}  // namespace ui
