/*
 * Three interactable states that end by time or by count, plus the field reading of a fourth. The
 * cooldown counts its balance time down in Tick, while the two tap states compare a running count
 * with the number RequiredOf takes from the same balance field. Their ResetState clears that count
 * so the state can be played again.
 */
#include "level/interactables/states/CooldownState.h"
#include "level/interactables/states/EffectForeachTapState.h"
#include "level/interactables/states/ManyInteractState.h"
#include "level/interactables/states/ManyTapState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/json/Json.h"

#include <algorithm>
#include <cmath>

namespace level {
namespace {

// Rounds to the nearest whole number and never answers below 1: 2.6 gives 3, 0.2 gives 0 and is
// raised to 1. Without a balance record one tap is enough.
int RequiredOf(BaseState& state) {
    auto balance = state.GetBalanceSettings();
    const int taps = balance != nullptr ? static_cast<int>(std::lround(balance->FloatParam0)) : 1;
    return std::max(1, taps);
}

}  // namespace

void EffectForeachTapState::ReadFields(const nlohmann::json& fields) {
    BaseState::ReadFields(fields);
    IgnoreForwardStateController = platform::json::Optional<bool>(fields, "IgnoreForwardStateController",
                                                                  IgnoreForwardStateController, "EffectForeachTapState");
}

void CooldownState::Enter() {
    BaseState::Enter();
    auto balance = GetBalanceSettings();
    _timeLeft = balance != nullptr ? balance->FloatParam0 : 0.0f;
    // A missing record or a time of 0 completes the state on entry, so Tick has nothing to count.
    _isCompleted = _timeLeft <= 0;
}

void CooldownState::Tick() {
    if (_isCompleted) return;
    _timeLeft -= platform::engine::Time::deltaTime();
    if (_timeLeft <= 0) {
        _timeLeft = 0;
        _isCompleted = true;
    }
}

int ManyTapState::RequiredTaps() { return RequiredOf(*this); }

void ManyTapState::ReadFields(const nlohmann::json& fields) {
    BaseState::ReadFields(fields);
    IsCooldown = platform::json::Optional<bool>(fields, "IsCooldown", IsCooldown, "ManyTapState");
}

void ManyTapState::OnInteractionStarted() {
    // Taken once, before the base call, so later starts cannot replace the position ResetState
    // returns to.
    if (!_initialPositionTaken) {
        _initialLocalPosition = transform().localPosition();
        _initialPositionTaken = true;
    }
    BaseState::OnInteractionStarted();
    ++_processInteract;
    // Only Fail turns into Process; a Complete state stays complete until ResetState.
    if (_tapState == ETapState::Fail) _tapState = ETapState::Process;
}

void ManyTapState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    // A finish without a matching start must not push the count below 0.
    if (_processInteract > 0) --_processInteract;
    ++_tapCount;
    if (_tapCount >= RequiredTaps()) _tapState = ETapState::Complete;
}

void ManyTapState::ResetState() {
    _tapCount = 0;
    _processInteract = 0;
    _isInteractaion = false;
    _tapState = ETapState::Fail;
    if (_initialPositionTaken) transform().SetLocalPosition(_initialLocalPosition);
}

void ManyInteractState::OnInteractionStarted() {
    BaseState::OnInteractionStarted();
    _isStarted = true;
}

void ManyInteractState::Tap() {
    // Taps count only between the start and the end of the interaction.
    if (!_isStarted || IsEndInteraction()) return;
    _tapping = true;
    if (++_tapCount >= RequiredOf(*this)) _isCompleted = true;
}

void ManyInteractState::ResetState() {
    _tapping = false;
    _isStarted = false;
    _isFailed = false;
    _isCompleted = false;
    _tapCount = 0;
    _isInteractaion = false;
}

}  // namespace level
