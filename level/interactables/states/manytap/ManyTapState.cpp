#include "level/interactables/states/manytap/ManyTapState.h"
#include "level/interactables/states/manytap/EffectForeachTapState.h"
#include "level/interactables/states/manytap/RequiredTaps.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/json/Json.h"

namespace level {

void EffectForeachTapState::ReadFields(const nlohmann::json& fields) {
    BaseState::ReadFields(fields);
    IgnoreForwardStateController = platform::json::Optional<bool>(fields, "IgnoreForwardStateController",
                                                                  IgnoreForwardStateController, "EffectForeachTapState");
}

int ManyTapState::RequiredTaps() { return RequiredOf(*this); }

void ManyTapState::ReadFields(const nlohmann::json& fields) {
    BaseState::ReadFields(fields);
    IsCooldown = platform::json::Optional<bool>(fields, "IsCooldown", IsCooldown, "ManyTapState");
}

void ManyTapState::OnInteractionStarted() {
    if (!_initialPositionTaken) {
        _initialLocalPosition = transform().localPosition();
        _initialPositionTaken = true;
    }
    BaseState::OnInteractionStarted();
    ++_processInteract;
    if (_tapState == ETapState::Fail) _tapState = ETapState::Process;
}

void ManyTapState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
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

}  // namespace level
