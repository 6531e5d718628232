/*
 * Copies the target's attention position once per call, so later moves are not followed; null
 * leaves the icon in place.
 */
#include "ui/framework/markers/GoalAttentionIcon.h"

#include "level/interactables/providers/IGoalAttentionSettingsProvider.h"
#include "platform/engine/transform/Transform.h"

namespace ui {

void GoalAttentionIcon::Reinitialize(level::IGoalAttentionSettingsProvider* target) {
    if (target != nullptr) transform().SetPosition(target->GetGoalAttentionPosition());
}

}  // namespace ui
