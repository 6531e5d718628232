#pragma once
// An enemy spawner whose throw plays on a second skeletal animation of its
// own: for the throw the state's own animation is hidden and the custom one
// shown; the release swaps them back. The idle is still queued on the own
// animation. Without the custom animation (level art) the throw is logged
// and the enemy released at once, as when its throw cannot play.

#include "level/interactables/states/enemy/SpawnEnemyState.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string>

namespace platform::anim {
class SkeletonAnimation;
}

namespace level {

class SpawnEnemyWithCustomComponentState : public SpawnEnemyState {
public:
    // Designer.
    platform::engine::ObjectRef<platform::anim::SkeletonAnimation> _customSpawnAnimation;
    std::string _customSpawnAnimationName;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    bool PlayThrowAnimation(std::function<void()> release) override;
    void Release(platform::engine::SceneObject* enemy) override;

private:
    void ShowCustom(bool flag);
};

}  // namespace level
