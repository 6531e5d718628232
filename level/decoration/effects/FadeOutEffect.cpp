/*
 * Lowers the sprite's alpha to 0 with a delayed tween, after Construct has found the renderer and
 * made it opaque. The sequence's handle isn't kept, so StopEffect, inherited empty, leaves a
 * started fade running.
 */
#include "level/decoration/effects/FadeOutEffect.h"

#include "level/decoration/effects/SpriteAlpha.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace level {

void FadeOutEffect::Construct() {
    // Only this object is searched, not its children; without a renderer PlayEffect does nothing.
    _spriteRenderer = GetComponent<platform::engine::SpriteRenderer>();
    SetSpriteAlpha(_spriteRenderer, 1.0f);
}

void FadeOutEffect::PlayEffect() {
    if (_spriteRenderer == nullptr) return;
    platform::tween::Tween::Sequence()
        .AppendInterval(Delay)
        .Append(platform::tween::DOFade(*_spriteRenderer, 0.0f, Time))
        .SetTarget(gameObject());
}

void FadeOutEffect::DescribeFields(platform::engine::FieldVisitor& fields) {
    MapEntity::DescribeFields(fields);
    fields.Field("Time", Time);
    fields.Field("Delay", Delay);
}

}  // namespace level
