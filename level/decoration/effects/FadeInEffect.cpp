/*
 * Raises a sprite's alpha from 0 to 1 with a tween sequence that is kept so StopEffect can kill
 * it. Construct has to run before PlayEffect, since it finds the renderer.
 */
#include "level/decoration/effects/FadeInEffect.h"

#include "level/decoration/effects/SpriteAlpha.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace level {

void FadeInEffect::Construct() {
    _spriteRenderer = GetComponentInChildren<platform::engine::SpriteRenderer>();
    SetSpriteAlpha(_spriteRenderer, 0.0f);
}

void FadeInEffect::PlayEffect() {
    if (_spriteRenderer == nullptr) return;
    // With Delay 0.5 and Time 1 the sprite is fully visible 1.5 seconds after the call.
    _sequence = platform::tween::Tween::Sequence()
                    .AppendInterval(Delay)
                    .Append(platform::tween::DOFade(*_spriteRenderer, 1.0f, Time))
                    .SetTarget(gameObject());
}

void FadeInEffect::StopEffect() {
    if (!HideOnEnd) return;
    // Killed before the alpha is reset, or a running fade would raise it again.
    _sequence.Kill();
    SetSpriteAlpha(_spriteRenderer, 0.0f);
}

void FadeInEffect::DescribeFields(platform::engine::FieldVisitor& fields) {
    MapEntity::DescribeFields(fields);
    fields.Field("Time", Time);
    fields.Field("Delay", Delay);
    fields.Field("HideOnEnd", HideOnEnd);
}

}  // namespace level
