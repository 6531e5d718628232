/*
 * Takes a bed through two watering animations and then on to the next state. OnInteractionFinished
 * starts a watering through Play, and the end of that track calls OnWateringComplete, which either
 * allows the second tap or advances the controller. _allowedTap and _isWatering tie these steps to
 * CheckTruckState, which a signal may run in the middle of a watering. Init has to come before
 * Enter, since it collects the starting animation, the watering time and the truck counter used
 * later.
 */
#include "level/interactables/states/tapdrop/GardenBedTapState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/components/counters/TruckCounterComponent.h"
#include "level/interactables/states/tapdrop/GardenBedTruck.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/signals/SignalBus.h"

#include <exception>

namespace level {

void GardenBedTapState::DescribeFields(platform::engine::FieldVisitor& fields) {
    ResourceTapState::DescribeFields(fields);
    fields.Field("AnimationNames", AnimationNames);
    fields.Field("_waterSprite", _waterSprite);
}

void GardenBedTapState::Init() {
    ResourceTapState::Init();
    platform::anim::TrackEntry* current =
        _animator != nullptr && _animator->animationState() != nullptr ? _animator->animationState()->GetCurrent(0)
                                                                       : nullptr;
    // The animation on track 0 wins over the name set on the animator. Without an animator the
    // name stays empty and Enter starts no animation.
    _initAnim = current != nullptr ? current->animationName() : (_animator != nullptr ? _animator->animationName() : "");
    auto balance = GetBalanceSettings();
    // Without balance data the time is 0, which Play takes as leaving the speed alone.
    _latestNecessaryAnimationTime = balance != nullptr ? balance->FloatParam0 : 0.0f;
    _truckCounter = FindTruckCounter(*this, "GardenBedTapState");
}

void GardenBedTapState::Enter() {
    _tapCounter = 0;
    _currentAnim = 0;
    _allowedTap = true;
    _isWatering = false;
    if (!_initAnim.empty()) Play(_initAnim, true);
    // Dropped first, so that entering again without an Exit still leaves a single subscription.
    _checkFreeTruck.Reset();
    if (_signalBus != nullptr && _signalBus->IsDeclared<CheckFreeTruckSignal>()) {
        _checkFreeTruck =
            _signalBus->Subscribe<CheckFreeTruckSignal>([this](const CheckFreeTruckSignal&) { CheckTruckState(); });
    }
    // Runs last because it may replace the animation started above with the idle one, and it
    // relies on the flags just reset.
    CheckTruckState();
}

void GardenBedTapState::Exit() { _checkFreeTruck.Reset(); }

bool GardenBedTapState::IsTruckFree() const { return _truckCounter != nullptr && _truckCounter->IsTruckAvailable(); }

void GardenBedTapState::ShowWater(bool flag) {
    if (_waterSprite != nullptr) _waterSprite->SetEnabled(flag);
}

bool GardenBedTapState::Play(const std::string& animation, bool loop, float duration) {
    if (_animator == nullptr || _animator->animationState() == nullptr) {
        core::LogSystem::Error("[GardenBedTapState] No skeleton to play \"" + animation + "\" on " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return false;
    }
    try {
        auto& entry = _animator->animationState()->SetAnimation(0, animation, loop);
        // A 3 s animation with a duration of 1.5 gets a time scale of 2 and so fits the time. The
        // default of -1 keeps the normal speed, and an animation of zero length is left out
        // because its scale would be 0.
        if (duration > 0 && entry.animationDuration() > 0) entry.SetTimeScale(entry.animationDuration() / duration);
        if (!loop) {
            // The track may finish after this state is gone, so the callback holds an ObjectRef
            // and looks the state up instead of capturing this.
            platform::engine::ObjectRef<GardenBedTapState> self(this);
            entry.AddComplete([self](platform::anim::TrackEntry&) {
                if (auto* state = self.Get()) state->OnWateringComplete();
            });
        }
    } catch (const std::exception& error) {
        core::LogSystem::Error("[GardenBedTapState] Can't play \"" + animation + "\" on " +
                               core::GameObjectExtensions::GetScenePath(gameObject()) + ": " + error.what());
        return false;
    }
    return true;
}

void GardenBedTapState::CheckTruckState() {
    if (!IsTruckFree()) {
        ShowWater(false);
        // Replacing a watering would drop its completion and leave the bed stuck.
        if (!_isWatering) Play("gryadka_idle", true);
    } else if (_allowedTap) {
        // Reached only with a free truck; during a watering _allowedTap is false and the sprite
        // stays as it is.
        ShowWater(true);
    }
}

bool GardenBedTapState::IsInteractable() { return ResourceTapState::IsInteractable() && _allowedTap && IsTruckFree(); }

void GardenBedTapState::OnInteractionFinished(int multiplier) {
    (void)multiplier;
    CheckTruckState();
    // Has to follow the check above, which may just have shown the water.
    ShowWater(false);
    if (!_allowedTap || !IsTruckFree()) return;
    if (_currentAnim < 0 || _currentAnim >= static_cast<int>(AnimationNames.size())) {
        core::LogSystem::Error("[GardenBedTapState] No watering animation " + std::to_string(_currentAnim) + " on " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    // The counter and flags change only once the track has started. After a failed start no
    // completion would come to set _allowedTap again.
    if (!Play(AnimationNames[_currentAnim], false, _latestNecessaryAnimationTime)) return;
    ++_tapCounter;
    _allowedTap = false;
    _isWatering = true;
}

void GardenBedTapState::OnWateringComplete() {
    // Enter clears _isWatering, so a completion left over from an earlier entry does nothing.
    if (!_isWatering) return;
    _isWatering = false;
    // After the first watering the counter is 1, so a tap is allowed again and the second
    // animation is chosen; after the second it is 2 and the controller moves on.
    _allowedTap = _tapCounter < 2;
    if (_tapCounter >= 2) {
        _stateController->NextState();
        return;
    }
    ShowWater(true);
    _currentAnim = 1;
}

void GardenBedTapState::OnDestroy() {
    _checkFreeTruck.Reset();
    ResourceTapState::OnDestroy();
}

}  // namespace level
