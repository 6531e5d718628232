/*
 * Caches the spacer's RectTransform and rewrites only the x of its size, so a pooled spacer starts
 * its next use without the gap it last showed.
 */
#include "ui/menu/chests/LevelChestSpace.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace ui {

void LevelChestSpace::Pool::OnSpawned(LevelChestSpace* item) {
    ComponentMemoryPool::OnSpawned(item);
    item->_rectTransform = item->gameObject().GetComponent<platform::ui::RectTransform>();
    item->SetWidth(0.0f);
}

void LevelChestSpace::Pool::OnDespawned(LevelChestSpace* item) {
    ComponentMemoryPool::OnDespawned(item);
    item->SetWidth(0.0f);
}

void LevelChestSpace::Reinitialize() { SetWidth(0.0f); }

void LevelChestSpace::SetWidth(float width) {
    // Looked up here as well, since a width can be set before OnSpawned has filled the cache;
    // without a RectTransform the call changes nothing.
    if (_rectTransform == nullptr) _rectTransform = gameObject().GetComponent<platform::ui::RectTransform>();
    if (_rectTransform == nullptr) return;
    platform::engine::Vector2 size = _rectTransform->sizeDelta();
    size.x = width;
    _rectTransform->SetSizeDelta(size);
}

float LevelChestSpace::Width() const { return _rectTransform != nullptr ? _rectTransform->sizeDelta().x : 0.0f; }

}  // namespace ui
