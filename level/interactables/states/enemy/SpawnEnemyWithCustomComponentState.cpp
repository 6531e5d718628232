/*
 * Replaces only how the throw is shown: PlayThrowAnimation swaps to the custom animation and plays
 * there, and Release swaps back, while creation, timing and tasks stay with SpawnEnemyState.
 */
#include "level/interactables/states/enemy/SpawnEnemyWithCustomComponentState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/states/enemy/EnemyThrow.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

#include <utility>

namespace level {

void SpawnEnemyWithCustomComponentState::DescribeFields(platform::engine::FieldVisitor& fields) {
    SpawnEnemyState::DescribeFields(fields);
    fields.Field("_customSpawnAnimation", _customSpawnAnimation);
    fields.Field("_customSpawnAnimationName", _customSpawnAnimationName);
}

// Either animation may be missing; the other is still switched.
void SpawnEnemyWithCustomComponentState::ShowCustom(bool flag) {
    if (_animator != nullptr) _animator->gameObject().SetActive(!flag);
    if (auto* custom = _customSpawnAnimation.Get()) custom->gameObject().SetActive(flag);
}

bool SpawnEnemyWithCustomComponentState::PlayThrowAnimation(std::function<void()> release) {
    platform::anim::SkeletonAnimation* custom = _customSpawnAnimation.Get();
    if (custom == nullptr) {
        core::LogSystem::Error("[SpawnEnemyWithCustomComponentState] No custom spawn animation on " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return false;
    }
    // Shown before the throw is attempted, so a failed PlayThrow has to undo the swap itself.
    ShowCustom(true);
    platform::anim::TrackEntry* entry = PlayThrow(custom, _customSpawnAnimationName, AnimationName.SpawnOnEvent,
                                                  std::move(release), gameObject());
    if (entry == nullptr) {
        ShowCustom(false);
        return false;
    }
    // The throw runs at normal speed, whatever time scale the entry came with.
    entry->SetTimeScale(1.0f);
    return true;
}

// Also reached through the base's fallback when no throw played; hiding the custom animation a
// second time changes nothing.
void SpawnEnemyWithCustomComponentState::Release(platform::engine::SceneObject* enemy) {
    SpawnEnemyState::Release(enemy);
    ShowCustom(false);
}

}  // namespace level
