// The script actions that act on the objects named in their parameters and
// need no services.

#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/molehills/IFastResetProvider.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/providers/IPathSettingsProvider.h"
#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "story/scripts/actions/objects/ActivateCollider.h"
#include "story/scripts/actions/objects/ActivateInteractableObject.h"
#include "story/scripts/actions/objects/CheckIntetactableTagret.h"
#include "story/scripts/actions/objects/FSMActivateMultipleGameObjects.h"
#include "story/scripts/actions/objects/FadeSprite.h"
#include "story/scripts/actions/objects/NextState.h"
#include "story/scripts/actions/objects/ResetObjectProvider.h"
#include "story/scripts/actions/objects/SetState.h"
#include "story/scripts/actions/objects/ToggleInteractableObject.h"
#include "story/scripts/actions/objects/UpdateWorkerBuilding.h"

#include <algorithm>

namespace story {
namespace {

// Gives null both for a missing controller and for a current state that is not a BaseState, so
// callers need a single test.
level::BaseState* CurrentBaseState(level::StateController* controller) {
    return controller != nullptr ? dynamic_cast<level::BaseState*>(controller->CurrentState()) : nullptr;
}

}  // namespace

void ActivateCollider::ReadFields(const nlohmann::json& fields) {
    Read(_gameObject, fields, "GameObject");
    Read(_activate, fields, "Activate");
}

void ActivateCollider::OnEnter() {
    if (auto* collider = _gameObject.GetComponent<platform::engine::Collider2D>()) {
        collider->SetEnabled(_activate.Value());
    }
    // Finish stands outside the test, so an object without a collider does not hold the action
    // open.
    Finish();
}

void ActivateInteractableObject::ReadFields(const nlohmann::json& fields) {
    Read(_targetObject, fields, "TargetObject");
    Read(_flag, fields, "Flag");
    Read(_ignoreLastState, fields, "IgnoreLastState");
}

void ActivateInteractableObject::OnEnter() {
    if (auto* controller = _targetObject.GetComponent<level::StateController>()) {
        // With three states the last index is 2, and 2 + 1 == 3 makes onLast true; index 1 gives
        // false.
        const bool onLast = controller->GetCurrentStateIndex() + 1 == controller->GetStatesCount();
        if (!(_ignoreLastState.Value() && onLast)) {
            if (auto* state = CurrentBaseState(controller)) state->SetInteractable(_flag.Value());
            // The outline is redrawn even when the current state is not a BaseState and no flag
            // was set.
            controller->UpdateOutline();
        }
    }
    Finish();
}

void CheckIntetactableTagret::ReadFields(const nlohmann::json& fields) {
    Read(_intetactableTagret, fields, "IntetactableTagret");
    Read(_sendTrueEvent, fields, "SendTrueEvent");
    Read(_sendFalseEvent, fields, "SendFalseEvent");
}

void CheckIntetactableTagret::OnEnter() {
    auto* target = _intetactableTagret.GetComponent<level::IInteractableTarget>();
    // A missing object or target takes the false branch too, so one of the two events is chosen on
    // every entry.
    Send(target != nullptr && target->IsInteractable() ? _sendTrueEvent : _sendFalseEvent);
}

void FadeSprite::ReadFields(const nlohmann::json& fields) {
    Read(_gameObject, fields, "GameObject");
    Read(_fade, fields, "Fade");
    Read(_time, fields, "Time");
}

void FadeSprite::OnEnter() {
    // Held as an ObjectRef so that OnUpdate can notice a sprite destroyed during the fade.
    _sprite = _gameObject.GetComponent<platform::engine::SpriteRenderer>();
    if (_sprite == nullptr) {
        Finish();
        return;
    }
    _timer = _time.Value();
    _start = _sprite->color().a;
}

// With a start alpha of 1, Fade 0, Time 1 and updates of 0.25 seconds, the alphas written are 1,
// 0.75, 0.5 and 0.25; the fifth update finds the timer at 0, writes 0 and finishes.
void FadeSprite::OnUpdate(float deltaTime) {
    auto* sprite = _sprite.Get();
    if (sprite == nullptr) {
        Finish();
        return;
    }
    const float fade = _fade.Value();
    if (_timer > 0) {
        const float time = _time.Value();
        // Time is read again on each update, so the clamp keeps the share within 0 to 1 if it has
        // shrunk since entry, and the test avoids dividing by zero.
        const float share = time > 0 ? std::clamp(_timer / time, 0.0f, 1.0f) : 0.0f;
        sprite->SetColor(sprite->color().WithAlpha(fade + (_start - fade) * share));
        // Lowered after the colour is written, so the first update still shows the starting alpha.
        _timer -= deltaTime;
        return;
    }
    sprite->SetColor(sprite->color().WithAlpha(fade));
    Finish();
}

void FSMActivateMultipleGameObjects::ReadFields(const nlohmann::json& fields) { Read(_targets, fields, "Targets"); }

void FSMActivateMultipleGameObjects::OnEnter() {
    // An empty list simply falls through to Finish.
    for (auto* object : _targets.Value()) object->SetActive(true);
    Finish();
}

void NextState::ReadFields(const nlohmann::json& fields) { Read(_target, fields, "Target"); }

void NextState::OnEnter() {
    if (auto* controller = _target.GetComponent<level::StateController>()) controller->NextState();
    Finish();
}

void SetState::ReadFields(const nlohmann::json& fields) {
    Read(_target, fields, "Target");
    Read(_targetState, fields, "TargetState");
    Read(_checkAviabilityObject, fields, "CheckAviabilityObject");
}

void SetState::OnEnter() {
    auto* controller = _target.GetComponent<level::StateController>();
    const int index = _targetState.Value();
    // With three states, indices 0 to 2 are accepted; another index changes nothing and the action
    // still finishes.
    if (controller != nullptr && index >= 0 && index < controller->GetStatesCount()) {
        bool allowed = true;
        if (_checkAviabilityObject.Value()) {
            auto* paths = dynamic_cast<level::IPathSettingsProvider*>(controller->CurrentState());
            // The null test comes first because a current state without path settings makes the
            // cast null, which counts as not allowed.
            allowed = paths != nullptr && paths->GetPathSettings().Attached && controller->IsInteractable();
        }
        if (allowed) controller->SetState(index);
    }
    Finish();
}

void UpdateWorkerBuilding::ReadFields(const nlohmann::json& fields) { Read(_target, fields, "Target"); }

void UpdateWorkerBuilding::OnEnter() {
    if (auto* controller = _target.GetComponent<level::StateController>()) controller->OnInteractionFinished(1);
    Finish();
}

void ToggleInteractableObject::ReadFields(const nlohmann::json& fields) {
    Read(_gameObject, fields, "GameObject");
    Read(_interactable, fields, "Interactable");
}

void ToggleInteractableObject::OnUpdate(float) {
    // The state is looked up at the update, not on enter, so a switch made in between is
    // respected.
    if (auto* state = CurrentBaseState(_gameObject.GetComponent<level::StateController>())) {
        state->SetInteractable(_interactable.Value());
    }
    Finish();
}

void ResetObjectProvider::ReadFields(const nlohmann::json& fields) { Read(_targetGameObject, fields, "TargetGameObject"); }

level::IFastResetProvider* ResetObjectProvider::Provider() const { return _provider.Get(); }

void ResetObjectProvider::OnEnter() {
    // Only an absent target keeps the remembered provider; a target that lacks one overwrites it
    // with null, and the action then finishes on enter.
    if (!_targetGameObject.IsNone()) _provider = _targetGameObject.GetComponent<level::IFastResetProvider>();
    // A provider destroyed since its entry reads as missing, not as a freed one.
    if (Provider() == nullptr) Finish();
}

void ResetObjectProvider::OnUpdate(float) {
    level::IFastResetProvider* provider = Provider();
    if (provider == nullptr) {
        Finish();
        return;
    }
    // Returns without finishing, so the question is asked again on the next update for as long as
    // a reset would change nothing.
    if (!provider->IsAviabilityReset()) return;
    provider->Reset();
    Finish();
}

}  // namespace story
