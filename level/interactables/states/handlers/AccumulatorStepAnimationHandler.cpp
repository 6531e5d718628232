/*
 * Converts a drop in the remaining count of a one-type cost into the index of a step animation.
 * Construct stops the animation and lets Check decide whether the handler subscribes at all. The
 * game-state signal records the count to start from, and each accepted state change compares the
 * current count with the last one, plays the matching name and stores the new count.
 * OnStateChanged relies on what Check has established: one target stack, as many names as units,
 * and a skeletal animation.
 */
#include "level/interactables/states/handlers/AccumulatorStepAnimationHandler.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/handlers/SkeletonTrack.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

namespace level {
namespace {
constexpr std::string_view kAccumulatorStepAnimationHandlerWho = "AccumulatorStepAnimationHandler";
}

void AccumulatorStepAnimationHandler::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_animationNameSequence", _animationNameSequence);
}

void AccumulatorStepAnimationHandler::Construct(StateController& stateController,
                                                platform::signals::SignalBus& signalBus) {
    _stateController = &stateController;
    _signalBus = &signalBus;
    _skeletonAnimation = GetComponent<platform::anim::SkeletonAnimation>();
    // Done before Check, so the animation stands still even when the setup is rejected.
    if (_skeletonAnimation != nullptr) _skeletonAnimation->SetTimeScale(0.0f);
    if (!Check()) return;
    _signalBus->Subscribe<StateChangedSignal>(this, &AccumulatorStepAnimationHandler::OnStateChanged);
    _signalBus->Subscribe<app::GameStateChangedSignalPtr>(this, &AccumulatorStepAnimationHandler::OnGameStateChanged);
    _subscribed = true;
}

// Also fills _targetResources, which OnStateChanged indexes at 0 without a check of its own.
bool AccumulatorStepAnimationHandler::Check() {
    if (!FindAccumulator(kAccumulatorStepAnimationHandlerWho)) return false;
    auto balance = _parentBaseState->GetBalanceSettings();
    _targetResources = balance != nullptr ? CopyStacks(balance->Cost) : ResourceStacks{};
    const auto path = core::GameObjectExtensions::GetScenePath(gameObject());
    // Catches an empty cost as well, which is what missing balance settings give.
    if (_targetResources.size() != 1) {
        core::LogSystem::Error("AccumulatorStepAnimationHandler TargetResources exists more then 1 type", path);
        return false;
    }
    if (_targetResources[0].ResourceCount != static_cast<int>(_animationNameSequence.size())) {
        core::LogSystem::Error(
            "AccumulatorStepAnimationHandler _targetResources[0].ResourceCount != _animationNameSequence.Length", path);
        return false;
    }
    if (_skeletonAnimation == nullptr) {
        SkeletonTrack::LogDataError(kAccumulatorStepAnimationHandlerWho, "no skeletal animation on its object", gameObject());
        return false;
    }
    return true;
}

void AccumulatorStepAnimationHandler::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr || signal->NewGameState != save::GameState::BoosterApplying) return;
    // Units counted before this moment become the starting point, so they play no step of their
    // own. Unlike a state change, this signal starts no animation.
    _lastResources = CopyStacks(_parentBaseState->GetCostResources());
    _isInit = true;
}

void AccumulatorStepAnimationHandler::Skip(const std::string& why) {
    core::LogSystem::Debug("[AccumulatorStepAnimationHandler] " + why,
                           core::GameObjectExtensions::GetScenePath(gameObject()));
}

void AccumulatorStepAnimationHandler::OnStateChanged() {
    if (!_isInit) return;
    // Changes under another state return before _lastResources is updated, so the next change
    // under this state is compared with the older count.
    if (_stateController->GetCurrentState() != _parentBaseState) return;
    const ResourceStacks cost = _parentBaseState->GetCostResources();
    // Both lists must have an entry before index 0 is read below. These early returns also leave
    // _lastResources as it was.
    if (cost.empty()) return Skip("nothing left to count");
    if (_lastResources.empty()) return Skip("nothing was left to count before");
    const int count = cost[0].ResourceCount;
    if (count != _lastResources[0].ResourceCount && _targetResources[0].ResourceType == cost[0].ResourceType) {
        // The units counted so far, less one, give the index. With a target of 5, a drop from 5 to
        // 4 gives 0 and a drop from 4 to 3 gives 1. A drop from 5 straight to 3 plays only index
        // 1, and a count back at 5 gives -1, which is skipped.
        const int index = _targetResources[0].ResourceCount - count - 1;
        if (index < 0 || index >= static_cast<int>(_animationNameSequence.size())) {
            return Skip("step " + std::to_string(index) + " is outside the names");
        }
        // Undoes the zero time scale from Construct; without it the new animation would not
        // advance.
        _skeletonAnimation->SetTimeScale(1.0f);
        SkeletonTrack::Set(*_skeletonAnimation, _animationNameSequence[static_cast<std::size_t>(index)], false,
                           gameObject(), kAccumulatorStepAnimationHandlerWho);
    }
    _lastResources = CopyStacks(_parentBaseState->GetCostResources());
}

void AccumulatorStepAnimationHandler::OnDestroy() {
    if (!_subscribed) return;
    _signalBus->TryUnsubscribe<StateChangedSignal>(this, &AccumulatorStepAnimationHandler::OnStateChanged);
    _signalBus->TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &AccumulatorStepAnimationHandler::OnGameStateChanged);
}

}  // namespace level
