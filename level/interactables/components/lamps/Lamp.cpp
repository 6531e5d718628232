/*
 * Lights a lamp by activating its object and darkens it by deactivating it, switching the replaced
 * picture the opposite way.
 */
#include "level/interactables/components/lamps/Lamp.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace level {

void Lamp::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("IsDisableParent", IsDisableParent);
}

void Lamp::Construct() {
    _animation = GetComponent<platform::anim::SkeletonAnimation>();
    _parentRenderer = gameObject().GetComponentInParent<platform::engine::SpriteRenderer>(true);
    // Must follow the renderer lookup: Stop uses it to enable the picture while the lamp itself
    // goes dark.
    Stop();
}

void Lamp::Play() {
    if (_parentRenderer != nullptr && IsDisableParent) _parentRenderer->SetEnabled(false);
    gameObject().SetActive(true);
}

void Lamp::Stop() {
    if (_parentRenderer != nullptr && IsDisableParent) _parentRenderer->SetEnabled(true);
    gameObject().SetActive(false);
}

}  // namespace level
