/*
 * Compares each pressed stone with the one at _countPressedButton, which is both the number of
 * right presses so far and the index of the next stone. A match raises the count, and the last
 * match retires the object; a mismatch puts the count back to 0. The query methods read the same
 * count.
 */
#include "level/interactables/kinds/buttons/RuneStonesController.h"

#include "fx/audio/AudioManager.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/kinds/LayerSteps.h"
#include "level/interactables/states/base/BaseState.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/transform/Bounds.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

namespace level {

void RuneStonesController::Construct(fx::AudioManager* audioManager) {
    // The controller is its own path controller.
    _pathController = this;
    _audioManager = audioManager;
    SkeletonAnimation = gameObject().GetComponentInChildren<platform::anim::SkeletonAnimation>(true);
    _collider2D = gameObject().GetComponentInChildren<platform::engine::Collider2D>(true);
    if (SkeletonAnimation != nullptr) SkeletonAnimation->Initialize(false);
}

ButtonController* RuneStonesController::GetCurrentButton() const {
    // The finished check guards the index: with three stones, a count of 3 would read past the
    // end.
    return IsFinished() ? nullptr : Buttons[_countPressedButton];
}

std::vector<ButtonController*> RuneStonesController::GetRestButtons() const {
    if (IsFinished()) return {};
    // Starts with the expected stone: with three stones and one pressed, the result holds the
    // second and the third.
    return std::vector<ButtonController*>(Buttons.begin() + _countPressedButton, Buttons.end());
}

void RuneStonesController::PlayAnimation(const std::string& name) {
    // Stored even when there is no skeleton to play it, so GetLastAnimation reports the last
    // request.
    _lastAnimation = name;
    auto* animation = SkeletonAnimation != nullptr ? SkeletonAnimation->animationState() : nullptr;
    if (animation != nullptr) animation->SetAnimation(0, name, false).SetTrackTime(0.001f);
}

void RuneStonesController::Click(IButton& button) {
    if (IsFinished()) return;
    IButton* expected = Buttons[_countPressedButton];
    if (&button == expected) {
        // Chosen before the count rises: counts 0, 1 and 2 give "1", "3" and "5".
        PlayAnimation(_countPressedButton == 0 ? "1" : _countPressedButton == 1 ? "3" : "5");
        ++_countPressedButton;
        button.Complete();
        if (!IsFinished()) return;
        _pathController->DetachFromPath();
        LowerLayer(*this, 2);
        if (_collider2D != nullptr) _collider2D->SetEnabled(false);
        // No state change runs on this path, so the signal is fired directly.
        _signalBus->Fire(StateChangedSignal{});
        return;
    }
    // Reads the count before the reset below. A wrong first press has count 0 and plays "4", as a
    // count of 2 does.
    PlayAnimation(_countPressedButton == 1 ? "2" : "4");
    _countPressedButton = 0;
    auto* state = dynamic_cast<BaseState*>(CurrentState());
    if (_audioManager != nullptr && state != nullptr) _audioManager->Play(state->AudioSettings.Special1);
    // Includes the stone just pressed; empty entries are skipped.
    for (ButtonController* stone : Buttons) {
        if (stone != nullptr) stone->Return();
    }
}

platform::engine::Bounds RuneStonesController::GetBounds() {
    platform::engine::Bounds bounds;
    bounds.center = transform().position() + platform::engine::Vector3{0, 0.2f, 0};
    // Extents are half sizes, so the box is 1.2 wide and, with the raised centre, reaches from 0.4
    // below the position to 0.8 above it.
    bounds.extents = platform::engine::Vector3{0.6f, 0.6f, 0.6f};
    return bounds;
}

}  // namespace level
