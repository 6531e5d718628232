/*
 * Works through a list of pairs, one pair for each completed round of taps, with _spawnProgress as
 * the position that survives from entry to entry. Enter clears the effects and starts a round;
 * OnInteractionFinished replaces the base version, handling each tap and, on the tap that reaches
 * the target, the hand-over to the controllers. LastEffect links the two, so each tap can switch
 * off what the previous one switched on.
 */
#include "level/interactables/states/manytap/FinishTargetTapState.h"

#include "level/interactables/controller/StateController.h"
#include "level/interactables/components/controllers/SpawnTargetResourcesController.h"
#include "level/decoration/effects/GoalEffectMapEntity.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

// A free overload in the record's own namespace, where argument-dependent lookup can find it.
void DescribeFields(platform::engine::FieldVisitor& fields, FinishTargetTapState::ResourceDependencies& record) {
    fields.Field("GoalEffect", record.GoalEffect);
    fields.Field("ResourceType", record.ResourceType);
    fields.Field("NextState", record.NextState);
}

void FinishTargetTapState::DescribeFields(platform::engine::FieldVisitor& fields) {
    ManyTapState::DescribeFields(fields);
    fields.Field("SpawnResourcesPairs", SpawnResourcesPairs);
    fields.Field("TapEffects", TapEffects);
    fields.Field("TargetObject", TargetObject);
    fields.Field("CustomComleteState", CustomComleteState);
}

void FinishTargetTapState::Enter() {
    // Leaves before the base Enter, so a used-up list starts no shake, bar or subscriptions.
    if (_spawnProgress >= static_cast<int>(SpawnResourcesPairs.size())) {
        _stateController->SetState(CustomComleteState);
        return;
    }
    for (const ResourceDependencies& pair : SpawnResourcesPairs) {
        if (pair.GoalEffect != nullptr) pair.GoalEffect->StopEffect();
    }
    for (GoalEffectMapEntity* effect : TapEffects) {
        if (effect != nullptr) effect->StopEffect();
    }
    _processInteract = 0;
    LastEffect = nullptr;
    // Effect 0 is on before any tap, which is why each tap below reaches for the effect one past
    // the count.
    if (!TapEffects.empty() && TapEffects[0] != nullptr) {
        TapEffects[0]->PlayEffect();
        LastEffect = TapEffects[0];
    }
    ManyTapState::Enter();
}

void FinishTargetTapState::OnInteractionFinished(int multiplier) {
    (void)multiplier;
    Jump();
    if (_state != EState::Complete && _spawnProgress < static_cast<int>(SpawnResourcesPairs.size())) {
        if (LastEffect != nullptr) LastEffect->StopEffect();
        const ResourceDependencies& pair = SpawnResourcesPairs[static_cast<std::size_t>(_spawnProgress)];
        const int next = _processInteract + 1;
        GoalEffectMapEntity* playing = nullptr;
        // The count is still the one before this tap. With a target of 3 and three tap effects,
        // taps 1 and 2 switch on effects 1 and 2; on tap 3 next is 3, outside the list, so the
        // pair's branch runs.
        if (static_cast<float>(_processInteract) < TapTarget() && next < static_cast<int>(TapEffects.size())) {
            playing = TapEffects[static_cast<std::size_t>(next)];
        } else {
            // The cast gives nullptr for an unset target or another kind of controller, and the
            // resource is then simply not handed over.
            if (auto* spawner = dynamic_cast<SpawnTargetResourcesController*>(TargetObject)) {
                spawner->TargetResource = pair.ResourceType;
            }
            playing = pair.GoalEffect;
        }
        if (playing != nullptr) playing->PlayEffect();
        LastEffect = playing;
        // Comes after the choice of effect, which needs the old count, and before the target
        // check, which needs the new one.
        CountTap();
    }
    const bool reached = TapTarget() <= static_cast<float>(_processInteract);
    if (reached) {
        PlayOnce(AudioSettings.Finish);
        _state = EState::Complete;
        _isInteractaion = false;
        FireBarStopped();
    }
    if (!reached || IsInteractaion() || _spawnProgress >= static_cast<int>(SpawnResourcesPairs.size())) return;
    // Read while _spawnProgress still points at the pair just finished; the increment at the end
    // selects the pair for the next round.
    const int nextState = SpawnResourcesPairs[static_cast<std::size_t>(_spawnProgress)].NextState;
    if (nextState < 0) {
        _stateController->NextState();
    } else {
        _stateController->SetState(nextState);
    }
    // The target already holds the pair's resource, because the tap branch above sets it before
    // this call.
    if (TargetObject != nullptr) TargetObject->OnInteractionFinished(1);
    ++_spawnProgress;
}

}  // namespace level
