/*
 * Shows and hides a sprite through its alpha alone, on a renderer looked up once at injection and
 * shared by the later calls.
 */
#include "level/decoration/effects/SimpleSpriteEffect.h"

#include "level/decoration/effects/SpriteAlpha.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/tween/TweenManager.h"

namespace level {

void SimpleSpriteEffect::Construct() {
    _spriteRenderer = GetComponent<platform::engine::SpriteRenderer>();
    SetSpriteAlpha(_spriteRenderer, 0.0f);
}

void SimpleSpriteEffect::PlayEffect() { SetSpriteAlpha(_spriteRenderer, 1.0f); }

void SimpleSpriteEffect::StopEffect() {
    if (!HideOnEnd || _spriteRenderer == nullptr) return;
    // The tween goes first: a fade still running would write its own alpha over the zero on its
    // next step.
    platform::tween::Kill(*_spriteRenderer);
    SetSpriteAlpha(_spriteRenderer, 0.0f);
}

void SimpleSpriteEffect::DescribeFields(platform::engine::FieldVisitor& fields) {
    MapEntity::DescribeFields(fields);
    fields.Field("HideOnEnd", HideOnEnd);
}

}  // namespace level
