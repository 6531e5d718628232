/*
 * Puts a bar over its task's target as it is handed out and empties it, so no fill is left from an
 * earlier task.
 */
#include "ui/hud/bars/workers/InteractionBar.h"

#include "level/interactables/providers/IProgressBarSettingsProvider.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "ui/hud/bars/common/BarPlacement.h"

namespace ui {

void InteractionBar::Reinitialize(level::ITaskTarget* target) {
    // A null target fails this cast and the test below, so the bar is only emptied;
    // InteractionBarManager passes null when it warms the pool.
    if (auto* settings = dynamic_cast<level::IProgressBarSettingsProvider*>(target)) {
        PlaceAtWorldPoint(*this, settings->GetProgressBarPosition());
    } else if (target != nullptr) {
        if (platform::engine::SceneObject* object = target->GetGameObject()) {
            PlaceAtWorldPoint(*this, object->transform().position());
        }
    }
    SetFillAmount(0.0f);
}

}  // namespace ui
