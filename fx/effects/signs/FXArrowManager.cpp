/*
 * Plays the whole life of an arrow as one tween sequence whose completion gives the image back, so
 * no list of live arrows is kept.
 */
#include "fx/effects/signs/FXArrowManager.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiShortcuts.h"

namespace fx {

void FXArrowManager::Show(const platform::engine::Vector3& position) {
    platform::ui::Image* arrow = _arrowPool.Spawn();
    platform::engine::Transform& transform = arrow->transform();
    transform.SetPosition(position);
    // A reused image keeps its last colour, since the pool's Reinitialize does nothing; the
    // fade-in needs alpha 0 to start from.
    arrow->SetColor({1, 1, 1, 0});
    platform::engine::ObjectRef<platform::ui::Image> ref = arrow;
    Pool* pool = &_arrowPool;
    // The fade-in ends at 0.5 and the fade-out runs from 0.7 to 1.2, ending with the jump; between
    // them the arrow stays opaque for 0.2 s.
    platform::tween::Tween::Sequence()
        .Insert(0.0f, platform::tween::DOJump(transform, position, 1.0f, 2, kSeconds))
        .Insert(0.0f, platform::tween::DOFade(*arrow, 1.0f, 0.5f))
        .Insert(0.7f, platform::tween::DOFade(*arrow, 0.0f, 0.5f))
        .OnComplete([pool, ref] {
            if (platform::ui::Image* item = ref.Get()) pool->Despawn(item);
        });
}

}  // namespace fx
