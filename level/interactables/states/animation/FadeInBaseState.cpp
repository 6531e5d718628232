/*
 * Resets a sprite to its start look and builds one tween sequence that brings it in. The sequence
 * is kept as a member so that the next entry can stop it before writing scale and colour again.
 */
#include "level/interactables/states/animation/FadeInBaseState.h"

#include "level/interactables/states/handlers/SkeletonTrack.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace level {

void FadeInBaseState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("Time", Time);
    fields.Field("Delay", Delay);
    fields.Field("StartScaleSize", StartScaleSize);
    fields.Field("EndScaleSize", EndScaleSize);
    fields.Field("_spriteRenderer", _spriteRenderer);
    fields.Field("_startActionType", _startActionType);
}

void FadeInBaseState::Enter() {
    if (_spriteRenderer == nullptr) _spriteRenderer = GetComponent<platform::engine::SpriteRenderer>();
    // A start action outside the three has no case below: nothing is logged for a missing
    // renderer, and an existing sprite is left invisible at its start scale.
    const bool known = _startActionType == FadeInBaseStateStartActionVariants::Fade ||
                       _startActionType == FadeInBaseStateStartActionVariants::Scale ||
                       _startActionType == FadeInBaseStateStartActionVariants::All;
    if (_spriteRenderer == nullptr) {
        if (known) SkeletonTrack::LogDataError("FadeInBaseState", "no sprite renderer to show", gameObject());
        return;
    }
    // A second entry starts over instead of racing the first appearance.
    _sequence.Kill();
    auto& sprite = *_spriteRenderer;
    auto& target = sprite.transform();
    target.SetLocalScale(StartScaleSize);
    sprite.SetColor(sprite.color().WithAlpha(0.0f));
    switch (_startActionType) {
        case FadeInBaseStateStartActionVariants::Fade:
            _sequence = platform::tween::Tween::Sequence().AppendInterval(Delay).Append(
                platform::tween::DOFade(sprite, 1.0f, Time));
            break;
        case FadeInBaseStateStartActionVariants::Scale:
            // Undoes the invisible reset, so the sprite shows at StartScaleSize during the delay
            // already.
            sprite.SetColor(sprite.color().WithAlpha(1.0f));
            _sequence = platform::tween::Tween::Sequence().AppendInterval(Delay).Append(
                platform::tween::DOScale(target, EndScaleSize, Time));
            break;
        case FadeInBaseStateStartActionVariants::All:
            // The steps run in turn: with Delay 0.5 and Time 1 the fade ends at 1.5 and the growth
            // at 2.5.
            _sequence = platform::tween::Tween::Sequence()
                            .AppendInterval(Delay)
                            .Append(platform::tween::DOFade(sprite, 1.0f, Time))
                            .Append(platform::tween::DOScale(target, EndScaleSize, Time));
            break;
    }
}

}  // namespace level
