/*
 * Shows and hides one pooled object, using only x and y of the spawn position; an object without a
 * RectTransform is activated unmoved.
 */
#include "story/tutorials/TutorialTimebar.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace story {

void TutorialTimebar::Reinitialize(platform::engine::Vector3 position) {
    if (auto* rect = GetComponent<platform::ui::RectTransform>()) rect->SetAnchoredPosition({position.x, position.y});
    gameObject().SetActive(true);
}

void TutorialTimebar::OnDespawned() { gameObject().SetActive(false); }

}  // namespace story
