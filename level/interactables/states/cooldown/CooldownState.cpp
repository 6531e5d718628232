#include "level/interactables/states/cooldown/CooldownState.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/json/Json.h"

namespace level {

void CooldownState::Enter() {
    BaseState::Enter();
    auto balance = GetBalanceSettings();
    _timeLeft = balance != nullptr ? balance->FloatParam0 : 0.0f;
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

}  // namespace level
