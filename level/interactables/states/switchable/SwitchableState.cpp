/*
 * Slides an object to its second position during work and returns it afterwards. Enter records the
 * position that both Exit and the end of the slide restore, so it has to run before either of
 * them.
 */
#include "level/interactables/states/switchable/SwitchableState.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace level {

void SwitchableState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("NextStatePosition", NextStatePosition);
}

void SwitchableState::Enter() { _startPosition = transform().position(); }

void SwitchableState::Exit() {
    BaseState::Exit();
    transform().SetPosition(_startPosition);
}

void SwitchableState::Moving() {
    if (_movingTweenSequence.IsPlaying()) return;
    auto balance = GetBalanceSettings();
    // The extra 0.001 keeps the duration above zero when there is no balance or its time is 0.
    const float duration = (balance != nullptr ? balance->InteractionTime : 0.0f) + 0.001f;
    auto& own = transform();
    // The callback reads _startPosition when the slide ends, not when it begins.
    _movingTweenSequence = platform::tween::Tween::Sequence()
                               .Append(platform::tween::DOMove(own, NextStatePosition, duration))
                               .AppendCallback([this] { transform().SetPosition(_startPosition); })
                               .SetTarget(this);
}

}  // namespace level
