/*
 * Looks up the image on the icon's own object, and on each spawn puts the icon at its start
 * position with scale 1.
 */
#include "fx/effects/likes/FXFlyingIcon.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/graphics/Image.h"

namespace fx {

void FXFlyingIcon::Construct() { IconImage = gameObject().GetComponent<platform::ui::Image>(); }

void FXFlyingIcon::Reinitialize(platform::engine::Vector3 position) {
    transform().SetPosition(position);
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace fx
