#include "level/interactables/states/switchable/SwitchableState.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Shortcuts.h"

namespace level {

void SwitchableState::Enter() {
    BaseState::Enter();
    _recordedPosition = transform().position();
}

void SwitchableState::Exit() {
    _move.Kill();
    transform().SetPosition(_recordedPosition);
    BaseState::Exit();
}

void SwitchableState::Moving() {
    if (_move.IsActive()) return;
    auto balance = GetBalanceSettings();
    const float duration = (balance != nullptr ? balance->InteractionTime : 0.0f) + 0.001f;
    _move = platform::tween::DOMove(transform(), NextStatePosition, duration).OnComplete([this] {
        transform().SetPosition(_recordedPosition);
    });
}

}  // namespace level
