/*
 * Lays a row of effects over the tap counting of ManyTapState. Interact picks the effect from the
 * count before the base class raises it, then lets the base count and complete, and finally may
 * move the controller on.
 */
#include "level/interactables/states/manytap/EffectForeachTapState.h"

#include "level/decoration/effects/GoalEffectMapEntity.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void EffectForeachTapState::DescribeFields(platform::engine::FieldVisitor& fields) {
    ManyTapState::DescribeFields(fields);
    fields.Field("_goalEffects", _goalEffects);
    fields.Field("_skipFirstTap", _skipFirstTap);
    fields.Field("_resetAllEffectsOnEnter", _resetAllEffectsOnEnter);
    fields.Field("_forceNextStateAfterInteract", _forceNextStateAfterInteract);
    fields.Field("IgnoreForwardStateController", IgnoreForwardStateController);
}

void EffectForeachTapState::Enter() {
    ManyTapState::Enter();
    if (_resetAllEffectsOnEnter) {
        for (GoalEffectMapEntity* effect : _goalEffects) {
            if (effect != nullptr) effect->StopEffect();
        }
    }
    // Has to follow the stop loop, which would otherwise switch effect 0 off again.
    if (_skipFirstTap && !_goalEffects.empty() && _goalEffects[0] != nullptr) _goalEffects[0]->PlayEffect();
}

void EffectForeachTapState::Interact() {
    // Uses the count before this tap. With _skipFirstTap the first tap gives 0 + 1 = 1, so effect
    // 0 stops and effect 1 plays. Once the index passes the end of the list, the last effect is
    // left as it is.
    const int index = _processInteract + (_skipFirstTap ? 1 : 0);
    if (index >= 0 && index < static_cast<int>(_goalEffects.size())) {
        if (index > 0 && _goalEffects[index - 1] != nullptr) _goalEffects[index - 1]->StopEffect();
        if (_goalEffects[index] != nullptr) _goalEffects[index]->PlayEffect();
    }
    ManyTapState::Interact();
    // Tested after the base call, so this tap is included: with a target of 3, the third tap moves
    // on.
    if (_forceNextStateAfterInteract && TapTarget() <= static_cast<float>(_processInteract)) {
        _stateController->NextState();
    }
}

}  // namespace level
