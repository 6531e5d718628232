/*
 * Turns what has been delivered to an accumulating state into animation numbers, one per resource
 * type. Construct stores the full cost once; the game-state signal then sets _isInit and draws the
 * first picture, and later state changes redraw it. A redraw subtracts what is still needed from
 * the stored cost and passes the difference to AnimationResourceSet::SetAnimation, which picks the
 * animation or hides the object.
 */
#include "level/interactables/states/handlers/AccumulatorAnimationHandler.h"

#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IAccumulatorProvider.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/handlers/SkeletonTrack.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

#include <string>

namespace level {

void AccumulatorAnimationHandler::Construct(StateController& stateController, platform::signals::SignalBus& signalBus) {
    _stateController = &stateController;
    _signalBus = &signalBus;
    // Beyond this line both base pointers are set, so the callbacks use them unchecked. On failure
    // _subscribed stays false and OnDestroy does nothing.
    if (!FindAccumulator("AccumulatorAnimationHandler")) return;
    auto balance = _parentBaseState->GetBalanceSettings();
    // Without balance settings the target is empty, so OnStateChanged loops over nothing and
    // leaves the sets as they are.
    _targetResources = balance != nullptr ? CopyStacks(balance->Cost) : ResourceStacks{};
    for (std::size_t i = 0; i < _animationResourceSets.size(); ++i) {
        if (_animationResourceSets[i].SkeletonAnimation != nullptr) continue;
        SkeletonTrack::LogDataError("AccumulatorAnimationHandler",
                                    "resource set " + std::to_string(i) + " without a skeletal animation", gameObject());
    }
    _signalBus->Subscribe<StateChangedSignal>(this, &AccumulatorAnimationHandler::OnStateChanged);
    _signalBus->Subscribe<app::GameStateChangedSignalPtr>(this, &AccumulatorAnimationHandler::OnGameStateChanged);
    _subscribed = true;
}

void AccumulatorAnimationHandler::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr || signal->NewGameState != save::GameState::BoosterApplying) return;
    _lastResources = CopyStacks(_parentBaseState->GetCostResources());
    _isInit = true;
    // Draws at once, so units already delivered show without waiting for a state change.
    OnStateChanged();
}

void AccumulatorAnimationHandler::OnStateChanged() {
    if (!_isInit) return;
    const ResourceStacks need = _parentProvider->GetNeedResources();
    for (const ResourceStack& target : _targetResources) {
        // A type absent from the list has nothing left to deliver. With a target of 5 and 2 still
        // needed, SetAnimation gets 3; with the type absent it gets 5.
        const ResourceStack* left = Find(need, target.ResourceType);
        for (AnimationResourceSet& set : _animationResourceSets) {
            if (set.ResourceType != target.ResourceType) continue;
            // The first set of a type is the one that counts: even without an animation it ends
            // the search, so a later set of the same type is not used.
            if (set.SkeletonAnimation == nullptr) break;
            set.SetAnimation(target.ResourceCount - (left != nullptr ? left->ResourceCount : 0));
            break;
        }
    }
    _lastResources = CopyStacks(_parentProvider->GetNeedResources());
}

void AccumulatorAnimationHandler::OnDestroy() {
    if (!_subscribed) return;
    _signalBus->TryUnsubscribe<StateChangedSignal>(this, &AccumulatorAnimationHandler::OnStateChanged);
    _signalBus->TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &AccumulatorAnimationHandler::OnGameStateChanged);
}

void DescribeFields(platform::engine::FieldVisitor& fields, AnimationResourceSet& record) {
    fields.Field("ResourceType", record.ResourceType);
    fields.Field("SkeletonAnimation", record.SkeletonAnimation);
    fields.Field("AnimationList", record.AnimationList);
}

void AccumulatorAnimationHandler::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_animationResourceSets", _animationResourceSets);
}

}  // namespace level
