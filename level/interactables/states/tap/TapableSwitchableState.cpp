/*
 * Cycles a set of views by fading one out and the next in. Enter resets the views and shows view
 * 0, a tap runs NextTapState, and Complete plays the way back before the controller moves on. The
 * steps are chained through fade callbacks, so _currentState changes only after the old view is
 * gone. _interactLocked covers the time between a tap and the end of its second fade.
 */
#include "level/interactables/states/tap/TapableSwitchableState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

#include <functional>

namespace level {
namespace {

using platform::engine::SceneObject;
using platform::engine::SpriteRenderer;

SpriteRenderer* SpriteOf(SceneObject* view) { return view != nullptr ? view->GetComponent<SpriteRenderer>() : nullptr; }

// Sets the whole colour, so a view's tint becomes white along with the new alpha.
void SetAlpha(SceneObject* view, float alpha) {
    if (SpriteRenderer* sprite = SpriteOf(view)) sprite->SetColor(platform::engine::Color(1, 1, 1, alpha));
}

// Completes what runs on the view's sprite, then fades it; `done` runs at the end (at once without a sprite).
void Fade(SceneObject* view, float alpha, std::function<void()> done) {
    SpriteRenderer* sprite = SpriteOf(view);
    if (sprite == nullptr) {
        if (done) done();
        return;
    }
    // Finishing the earlier fade first keeps two fades from driving the same alpha.
    platform::tween::Complete(*sprite);
    platform::tween::DOFade(*sprite, alpha, 0.2f).OnComplete(std::move(done));
}

}  // namespace

bool TapableSwitchableState::HasViews() {
    if (_states.size() >= 2) return true;
    core::LogSystem::Error("TapableSwitchableState needs a rest view and at least one symbol: " +
                           core::GameObjectExtensions::GetScenePath(gameObject()));
    return false;
}

// Safe list sizes are checked here directly instead of through HasViews, so an empty list only
// resets the index and still sends the signal. Its true flag marks a reset; a finished tap sends
// false.
void TapableSwitchableState::Enter() {
    for (std::size_t i = 1; i < _states.size(); ++i) {
        SetAlpha(_states[i], 0.0f);
        if (_states[i] != nullptr) _states[i]->SetActive(false);
    }
    _currentState = 0;
    if (!_states.empty() && _states[0] != nullptr) {
        _states[0]->SetActive(true);
        SetAlpha(_states[0], 1.0f);
    }
    if (_signalBus != nullptr) _signalBus->TryFire(TapableSwitchableChangedSignal{this, true});
}

void TapableSwitchableState::OnInteractionFinished(int multiplier) {
    if (_interactLocked) return;
    TapableState::OnInteractionFinished(multiplier);
    NextTapState();
}

void TapableSwitchableState::NextTapState() {
    if (!HasViews()) return;
    // The lock is set before the first Fade because views without sprites run both callbacks at
    // once. Set afterwards, it would stay on and block further taps.
    _interactLocked = true;
    SceneObject* current = _states[_currentState];
    Fade(current, 0.0f, [this, current] {
        if (current != nullptr) current->SetActive(false);
        ++_currentState;
        // Wrapping to 1 keeps taps off the rest view: with 4 views they show 1, 2, 3 and then 1
        // again.
        if (_currentState >= static_cast<int>(_states.size())) _currentState = 1;
        SceneObject* next = _states[_currentState];
        if (next != nullptr) next->SetActive(true);
        Fade(next, 1.0f, [this] {
            if (_signalBus != nullptr) _signalBus->TryFire(TapableSwitchableChangedSignal{this, false});
            _interactLocked = false;
        });
    });
}

void TapableSwitchableState::Complete() {
    if (!Interactable || !HasViews()) return;
    // Clearing the flag up front makes a second call return at the check above, so the controller
    // is not stepped twice.
    Interactable = false;
    if (_signalBus != nullptr) _signalBus->TryFire(StateChangedSignal{});
    SceneObject* current = _states[_currentState];
    // The state change signal is sent before the fades, but the controller moves only after both,
    // about 0.4 s later when both views have sprites.
    Fade(current, 0.0f, [this, current] {
        if (current != nullptr) current->SetActive(false);
        _currentState = 0;
        SceneObject* rest = _states[0];
        if (rest != nullptr) rest->SetActive(true);
        Fade(rest, 1.0f, [this] { _stateController->NextState(); });
    });
}

// Switches at once, with no fade to the rest view; the views are reset the next time this state is
// entered.
void TapableSwitchableState::Broken() { _stateController->SetState(0); }

void TapableSwitchableState::DescribeFields(platform::engine::FieldVisitor& fields) {
    TapableState::DescribeFields(fields);
    fields.Field("_states", _states);
}

}  // namespace level
