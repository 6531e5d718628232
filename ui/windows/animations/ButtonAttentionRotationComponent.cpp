/*
 * Repeats a rotation punch at random intervals: Awake arms a timer, and Update polls it, plays the
 * punch when it ticks and arms it again.
 */
#include "ui/windows/animations/ButtonAttentionRotationComponent.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/random/Random.h"
#include "platform/tween/Shortcuts.h"

namespace ui {

void ButtonAttentionRotationComponent::Awake() { _timer.emplace(static_cast<float>(StartDelay), 1); }

void ButtonAttentionRotationComponent::Update() {
    if (!_timer || !_timer->Tick()) return;
    platform::tween::DOPunchRotation(gameObject().transform(), {0.0f, 0.0f, Power}, Duration, Vibrato, Elasticity);
    // The new wait runs from the start of the punch, not its end: with a Duration of 1 and a draw
    // of 5, the button rests for about 4 seconds. The casts make the draw fractional, so 7.3 is
    // possible.
    _timer->Restart(platform::random::GlobalRandom::Get().Range(static_cast<float>(MinDelay),
                                                                static_cast<float>(MaxDelay)));
}

void ButtonAttentionRotationComponent::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("MaxDelay", MaxDelay);
    fields.Field("MinDelay", MinDelay);
    fields.Field("StartDelay", StartDelay);
    fields.Field("Power", Power);
    fields.Field("Duration", Duration);
    fields.Field("Elasticity", Elasticity);
    fields.Field("Vibrato", Vibrato);
}

}  // namespace ui
