/*
 * Cycles an object between Ready and Restore, showing one child object, or look, at a time: the
 * first when ready, the second when just emptied, later ones as growth stages. Finishing an
 * interaction calls SetRestore, Tick counts the timeout down and SetReady closes the cycle. These
 * steps are virtual, so a derived state can replace one and the others still reach it.
 * _currentMultiplier, built from speed and freezing, scales the countdown and is passed on to the
 * bar.
 */
#include "level/interactables/states/restoreable/RestoreableState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/view/MaterialAnimator.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "meta/economy/BonusSignals.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/transform/Transform.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/timers/RestoreableSignals.h"

#include <cmath>
#include <string>

namespace level {

void RestoreableState::Construct(platform::di::Lazy<IStateController> stateController) {
    _stateController = stateController;
    auto balance = GetBalanceSettings();
    if (balance != nullptr) {
        _currentTimeout = balance->FloatParam0;
        _maxTimeout = balance->FloatParam0;
    }
    // The working animation is left out because look numbers are positions in this list; counting
    // it would shift the looks behind it.
    platform::engine::SceneObject* working = WorkingAnimation != nullptr ? &WorkingAnimation->gameObject() : nullptr;
    _childGameObjects.clear();
    for (int i = 0; i < gameObject().childCount(); ++i) {
        platform::engine::SceneObject& child = gameObject().GetChild(i);
        if (&child != working) _childGameObjects.push_back(&child);
    }
    if (_childGameObjects.size() < 2) {
        // Broken level data: nothing is shown, fired or sent for it.
        core::LogSystem::Error("Restoreable state needs at least two looks (ready and empty), found " +
                               std::to_string(_childGameObjects.size()) + ": " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    Created();
}

void RestoreableState::Created() {
    if (WorkingAnimation != nullptr) WorkingAnimation->Initialize(false);
    // A derived state clears _autoReady when it has to wait for data before its first ready look.
    if (_autoReady) SetReady(true);
}

int RestoreableState::GetShownLook() const {
    for (std::size_t i = 0; i < _childGameObjects.size(); ++i) {
        if (_childGameObjects[i] != nullptr && _childGameObjects[i]->activeSelf()) return static_cast<int>(i);
    }
    return -1;
}

// An index outside the list leaves the shown look as it is and hides nothing.
void RestoreableState::ShowLook(int index) {
    // Downloaded looks may be missing; the error was logged when they were collected.
    if (index < 0 || index >= static_cast<int>(_childGameObjects.size())) return;
    for (std::size_t i = 0; i < _childGameObjects.size(); ++i) {
        if (_childGameObjects[i] != nullptr) _childGameObjects[i]->SetActive(static_cast<int>(i) == index);
    }
}

void RestoreableState::HideLooks() {
    for (platform::engine::SceneObject* look : _childGameObjects) {
        if (look != nullptr) look->SetActive(false);
    }
}

void RestoreableState::SetWorkingAnimationActive(bool flag) {
    if (WorkingAnimation != nullptr) WorkingAnimation->gameObject().SetActive(flag);
}

// Stops at the nearest ancestor with a StateController, even if that one has no state machine to
// take the event.
void RestoreableState::SendControllerEvent(const char* eventName) {
    // Walks up to the interactable: the creation hook runs before the controller is set up.
    for (platform::engine::Transform* at = &transform(); at != nullptr; at = at->parent()) {
        if (at->gameObject().GetComponent<StateController>() == nullptr) continue;
        if (auto* fsm = at->gameObject().GetComponent<platform::fsm::StateMachineComponent>()) fsm->SendEvent(eventName);
        return;
    }
}

void RestoreableState::FireStartRestore(EResourceType type, float currentValue, float maxValue) {
    if (_signalBus == nullptr) return;
    _signalBus->TryFire(ui::RestoreableStartRestoreSignal{this, type, currentValue, maxValue, _currentMultiplier});
}

// _currentState is set first, so listeners of the signals below already find the state ready. The
// stop signal goes out even when no restore was running, as after a cancelled interaction.
void RestoreableState::SetReady(bool isSilently) {
    _currentState = EState::Ready;
    SetWorkingAnimationActive(false);
    ShowLook(0);
    if (_signalBus != nullptr) {
        _signalBus->TryFire(meta::UpdateBonusSignal{core::BonusType::MultifunctionalHammer});
        _signalBus->TryFire(meta::UpdateBonusSignal{core::BonusType::FireworksStrikeBonus});
        _signalBus->TryFire(ui::RestoreableStopRestoreSignal{this});
        _signalBus->TryFire(StateChangedSignal{});
    }
    if (!isSilently) PlayOnce(AudioSettings.Special1);
    SendControllerEvent("RESTOREABLE_READY");
}

void RestoreableState::SetRestore() {
    _currentState = EState::Restore;
    _currentTimeout = _maxTimeout;
    SetWorkingAnimationActive(false);
    ShowLook(1);
    // The bar type is fixed to Food here, so a state with another yield has to override this
    // method.
    FireStartRestore(EResourceType::Food, _currentTimeout, _maxTimeout);
}

void RestoreableState::Tick() {
    BaseState::Tick();
    TickInternal();
}

void RestoreableState::TickInternal() {
    if (_currentState != EState::Restore) return;
    // A multiplier of 0, as when frozen, holds the countdown still.
    _currentTimeout -= platform::engine::Time::deltaTime() * _currentMultiplier;
    if (_currentTimeout <= 0) {
        SetReady(false);
        Punch();
        return;
    }
    const int n = static_cast<int>(_childGameObjects.size());
    if (n < 2 || _maxTimeout <= 0) return;
    // (1 - left / max) * (n - 2), in an order that keeps exact halves exact;
    // halves go to the even neighbour (the default rounding mode).
    const float progress = (_maxTimeout - _currentTimeout) * static_cast<float>(n - 2) / _maxTimeout;
    // With five looks and a timeout of 10, 5 seconds in gives progress 1.5, which rounds to 2 and
    // shows look 3. At exactly 2.5 it still rounds to 2; beyond that the last look, 4, appears.
    // With two looks progress stays 0 and so does look 1.
    const int stage = static_cast<int>(std::nearbyint(progress));
    if (GetShownLook() != stage + 1) ShowLook(stage + 1);
}

bool RestoreableState::IsInteractable() { return BaseState::IsInteractable() && IsReady(); }
// Leaves out the ready test, so it can also hold while the object is regrowing.
bool RestoreableState::IsInteractableOrWorking() { return BaseState::IsInteractable(); }
bool RestoreableState::IsAvailableBonus() { return BaseState::IsAvailableBonus() && IsReady(); }
bool RestoreableState::IsShowingHint() { return BaseState::IsShowingHint() && IsReady(); }
bool RestoreableState::CanBeFireworkRocketTarget() { return CanBeRocketTarget && IsReady(); }

// Without a WorkingAnimation the ready look stays visible during the work; otherwise the animation
// takes the place of all looks.
void RestoreableState::OnInteractionStarted() {
    BaseState::OnInteractionStarted();
    if (WorkingAnimation == nullptr) return;
    HideLooks();
    SetWorkingAnimationActive(true);
    platform::anim::AnimationState* state = WorkingAnimation->animationState();
    platform::anim::TrackEntry* entry = state != nullptr ? state->GetCurrent(0) : nullptr;
    if (entry == nullptr) return;
    entry->SetTrackTime(0.0f);
    auto balance = GetBalanceSettings();
    // One run of the animation lasts exactly the interaction.
    if (balance != nullptr && balance->InteractionTime > 0) {
        // A 2 second animation for a 4 second interaction runs at time scale 0.5.
        entry->SetTimeScale(entry->animationDuration() / balance->InteractionTime);
    }
}

void RestoreableState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    if (_currentState == EState::Ready) SetRestore();
}

// Going ready again brings back the look hidden at the start of the work; no regrowth begins and
// the ready sound is left out.
void RestoreableState::OnInteractionCancelled() {
    BaseState::OnInteractionCancelled();
    SetReady(true);
}

void RestoreableState::ToEndState() {
    BaseState::ToEndState();
    ShowLook(1);
}

void RestoreableState::Enter() {
    BaseState::Enter();
    if (_signalBus == nullptr || !_signalBus->IsDeclared<FrozenStateChangedSignal>()) return;
    // Dropping the handler before adding it keeps a repeated Enter from registering it twice.
    _signalBus->TryUnsubscribe<FrozenStateChangedSignal>(this, &RestoreableState::OnFrozenStateChanged);
    _signalBus->Subscribe<FrozenStateChangedSignal>(this, &RestoreableState::OnFrozenStateChanged);
}

void RestoreableState::Exit() {
    BaseState::Exit();
    if (_signalBus != nullptr) {
        _signalBus->TryUnsubscribe<FrozenStateChangedSignal>(this, &RestoreableState::OnFrozenStateChanged);
    }
}

// Covers a state that is destroyed without a call to Exit before it.
void RestoreableState::OnDestroy() {
    if (_signalBus != nullptr) {
        _signalBus->TryUnsubscribe<FrozenStateChangedSignal>(this, &RestoreableState::OnFrozenStateChanged);
    }
    BaseState::OnDestroy();
}

void RestoreableState::OnFrozenStateChanged(const FrozenStateChangedSignal& signal) {
    if (!_pathController->CheckWayPoint(signal.Point)) return;
    _isFrozen = signal.Flag;
    // Setting the stored speed again applies the new frozen flag to _currentMultiplier and tells
    // the bar.
    SetSpeedMultiplier(_speedMultiplier);
}

// _speedMultiplier keeps the wanted speed even while frozen: at speed 2, freezing gives a
// multiplier of 0 and thawing brings back 2. A speed set in between takes effect on thawing.
void RestoreableState::SetSpeedMultiplier(float value) {
    _speedMultiplier = value;
    _currentMultiplier = _isFrozen ? 0.0f : value;
    if (_signalBus != nullptr) _signalBus->TryFire(ui::RestoreableSpeedChangedSignal{this, _currentMultiplier});
}

bool RestoreableState::TrySetSpeedMultiplier(float value) {
    SetSpeedMultiplier(value);
    return true;
}

void RestoreableState::AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) {
    BaseState::AppliedBooster(settings);
    if (settings.BoosterType == core::BoosterType::Acceleration && !settings.FloatParams.empty()) {
        // The first value replaces the speed and does not multiply it, so a second booster does
        // not stack on the first.
        SetSpeedMultiplier(settings.FloatParams.front());
    }
}

// _isLight is set even without an animator to flash.
void RestoreableState::StartLightRestorable() {
    if (_materialAnimator != nullptr) _materialAnimator->StartFlashing();
    _isLight = true;
}

void RestoreableState::StopLightRestorable() {
    if (_materialAnimator != nullptr) _materialAnimator->StopFlashing();
    _isLight = false;
}

void RestoreableState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("WorkingAnimation", WorkingAnimation);
}

}  // namespace level
