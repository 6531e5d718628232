#include "level/interactables/states/manyinteract/ManyInteractState.h"
#include "level/interactables/states/manytap/RequiredTaps.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/json/Json.h"

namespace level {

void ManyInteractState::OnInteractionStarted() {
    BaseState::OnInteractionStarted();
    _isStarted = true;
}

void ManyInteractState::Tap() {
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
