/*
 * Makes an object float up and down and swing about its z axis with two independent endless
 * sequences. Awake draws the random durations, delay and strength once, so each object keeps its
 * own rhythm for life. The pause signal halts and resumes both sequences together, keeping their
 * progress.
 */
#include "level/decoration/animators/LevitateTransformComponent.h"

#include "app/flow/GameSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace level {

void LevitateTransformComponent::Construct(platform::signals::SignalBus& signalBus) {
    _signalBus = &signalBus;
    _token = signalBus.Subscribe<app::GamePauseChangedSignal>(
        [this](const app::GamePauseChangedSignal& signal) { OnPause(signal.Flag); });
}

void LevitateTransformComponent::Awake() {
    auto& random = platform::random::GlobalRandom::Get();
    platform::engine::Transform& target = transform();
    const float duration = random.Range(MinFloatDuration, MaxFloatDuration);
    const float height = target.position().y;
    // A full rise and fall takes twice the drawn duration: 4 s for a draw of 2.
    _floatSequence = platform::tween::Tween::Sequence()
                         .Append(platform::tween::DOLocalMoveY(target, height + 0.2f, duration))
                         .Append(platform::tween::DOLocalMoveY(target, height, duration))
                         .SetLoops(-1)
                         .SetTarget(gameObject());

    const float delay = random.Range(MinShakeDelay, MaxShakeDelay);
    const float r = random.Range(0.0f, 1.0f);
    // One draw decides both strength and delay. With ShakeForce 10, r = 0.8 swings by the full 10
    // degrees after a delay, while r = 0.3 swings by 3 degrees with no delay.
    const float amplitude = r > 0.5f ? ShakeForce : r * ShakeForce;
    platform::tween::Sequence shake = platform::tween::Tween::Sequence();
    if (r > 0.5f) shake.AppendInterval(delay);
    // The middle swing covers twice the angle in twice the time, so the average speed stays equal.
    // ShakeSpeed is a duration: larger means slower. Yoyo plays every second loop backwards, so
    // the first swing alternates sides and two delays meet between such loops.
    shake.Append(platform::tween::DOLocalRotate(target, {0, 0, amplitude}, ShakeSpeed))
        .Append(platform::tween::DOLocalRotate(target, {0, 0, -amplitude}, 2.0f * ShakeSpeed))
        .Append(platform::tween::DOLocalRotate(target, {0, 0, 0}, ShakeSpeed))
        .SetLoops(-1, platform::tween::LoopType::Yoyo)
        .SetTarget(gameObject());
    // The other draw: a pause of -1 s, i.e. the first swing begins a second early.
    if (r <= 0.5f) shake.Goto(1.0f, true);
    _shakeSequence = shake;
}

void LevitateTransformComponent::OnPause(bool flag) {
    if (flag) {
        _floatSequence.Pause();
        _shakeSequence.Pause();
    } else {
        _floatSequence.Play();
        _shakeSequence.Play();
    }
}

void LevitateTransformComponent::OnDestroy() {
    // The subscription ends first, so no pause signal can reach the killed sequences.
    _token.Reset();
    _floatSequence.Kill();
    _shakeSequence.Kill();
}

void LevitateTransformComponent::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("MinShakeDelay", MinShakeDelay);
    fields.Field("MaxShakeDelay", MaxShakeDelay);
    fields.Field("MaxFloatDuration", MaxFloatDuration);
    fields.Field("MinFloatDuration", MinFloatDuration);
    fields.Field("ShakeForce", ShakeForce);
    fields.Field("ShakeSpeed", ShakeSpeed);
}

}  // namespace level
