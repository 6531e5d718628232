/*
 * Readies a pooled failure marker for its next target: its sprite is made opaque again, then the
 * marker is moved to the best place the target offers.
 */
#include "fx/effects/tasks/FXTaskMarkerFailed.h"

#include "level/interactables/providers/ITaskMarkerPositionProvider.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/tween/TweenManager.h"

namespace fx {

void FXTaskMarkerFailed::Construct() {
    SpriteRenderer = GetComponentInChildren<platform::engine::SpriteRenderer>(true);
}

void FXTaskMarkerFailed::Reinitialize(level::ITaskTarget* target) {
    if (platform::engine::SpriteRenderer* sprite = SpriteRenderer.Get()) {
        // A fade still running would go on changing the colour set below.
        platform::tween::Kill(*sprite);
        sprite->SetColor({1, 1, 1, 1});
    }
    // Without a target the colour is still reset, but the marker stays where it was.
    if (target == nullptr) return;
    // The cast asks the target's runtime type for a marker place. If there is neither that nor an
    // object, the position is left unchanged.
    if (auto* marker = dynamic_cast<level::ITaskMarkerPositionProvider*>(target)) {
        transform().SetPosition(marker->GetTaskMarkerPosition());
    } else if (platform::engine::SceneObject* object = target->GetGameObject()) {
        transform().SetPosition(object->transform().position());
    }
}

}  // namespace fx
