/*
 * Switches one pooled like between its two looks: Construct finds both images, SetDoneStrike5
 * shows the mark, and Despawned restores the default for the next spawn.
 */
#include "fx/effects/likes/FXLike.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/graphics/Image.h"

namespace fx {

void FXLike::Construct() {
    Like = gameObject().GetComponent<platform::ui::Image>();
    if (platform::engine::SceneObject* image = gameObject().Find("Image")) {
        Strike5 = image->GetComponent<platform::ui::Image>();
    }
}

void FXLike::Reinitialize(platform::engine::Vector3 position) {
    transform().SetPosition(position);
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void FXLike::SetDoneStrike5() {
    if (Strike5 != nullptr) Strike5->gameObject().SetActive(true);
    // Only the component is disabled: switching off this object would hide the child image too.
    if (Like != nullptr) Like->SetEnabled(false);
}

void FXLike::Despawned() {
    if (Strike5 != nullptr) Strike5->gameObject().SetActive(false);
    if (Like != nullptr) Like->SetEnabled(true);
}

}  // namespace fx
