/*
 * Remembers the anchors its rectangle was created with and, on the way back to a pool, restores
 * them together with unit scale and zero rotation.
 */
#include "fx/effects/winstars/FXWinStar.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/layout/RectTransform.h"

namespace fx {

void FXWinStar::Construct() {
    _rectTransform = gameObject().GetComponent<platform::ui::RectTransform>();
    if (_rectTransform != nullptr) {
        _anchorMax = _rectTransform->anchorMax();
        _anchorMin = _rectTransform->anchorMin();
    }
}

void FXWinStar::Reinitialize(platform::engine::Vector3 position) { transform().SetPosition(position); }

// Reinitialize sets only the position, so a star left at scale 3 would otherwise reappear
// enlarged.
void FXWinStar::Despawned() {
    if (_rectTransform != nullptr) {
        _rectTransform->SetAnchorMax(_anchorMax);
        _rectTransform->SetAnchorMin(_anchorMin);
    }
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
}

}  // namespace fx
