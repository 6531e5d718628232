/*
 * Switches one track-0 animation entry between a held frame and a single run by changing its time
 * scale and track time; it starts no new animation. Update ticks the wait and calls SetState,
 * whose completion listener leads to OnAnimationComplete, which holds the entry again and restarts
 * the timer. _isAnimated keeps the two phases apart, and _playSerial ties a listener to the play
 * that added it.
 */
#include "level/interactables/components/small/PeriodicForwardAnimator.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/random/Random.h"

namespace level {

void PeriodicForwardAnimator::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("Animation", Animation);
    fields.Field("IdleTimeout", IdleTimeout);
}

void PeriodicForwardAnimator::Construct(platform::signals::SignalBus& signalBus,
                                        app::GamePauseManager* gamePauseManager, app::IGameStateSource* gameManager) {
    _signalBus = &signalBus;
    _gamePauseManager = gamePauseManager;
    _gameManager = gameManager;
    _isRestart = IdleTimeout > 0;
    if (Animation == nullptr) Animation = GetComponentInChildren<platform::anim::SkeletonAnimation>(true);
    _isInit = Animation != nullptr;
    // Two draws are added: with IdleTimeout 4 the first wait is 0 to 4 plus 2 to 4, so between 2
    // and 8.
    if (_isInit && IdleTimeout > 0) RestartTimer(platform::random::GlobalRandom::Get().Range(0.0f, IdleTimeout));
}

platform::anim::TrackEntry* PeriodicForwardAnimator::CurrentEntry() const {
    auto* state = Animation != nullptr ? Animation->animationState() : nullptr;
    return state != nullptr ? state->GetCurrent(0) : nullptr;
}

void PeriodicForwardAnimator::RestartTimer(float extraTime) {
    _timer.Restart(platform::random::GlobalRandom::Get().Range(IdleTimeout / 2, IdleTimeout) + extraTime);
}

void PeriodicForwardAnimator::Start() {
    if (!_isInit) return;
    if (auto* entry = CurrentEntry()) {
        entry->SetTrackTime(1);
        entry->SetTimeScale(0);
    }
}

void PeriodicForwardAnimator::Update() {
    if (!_isInit || !_isRestart || _isAnimated) return;
    if (_gameManager == nullptr || _gameManager->GetCurrentState() != save::GameState::Gameplay) return;
    if (_gamePauseManager != nullptr && _gamePauseManager->IsPaused()) return;
    if (_timer.Tick()) SetState();
}

void PeriodicForwardAnimator::SetState() {
    auto* entry = CurrentEntry();
    // Without an entry _isAnimated stays false, so Update goes on ticking instead of waiting for a
    // completion that cannot come.
    if (entry == nullptr) return;
    entry->SetTimeScale(1.1f);
    entry->SetTrackTime(0.001f);
    // Listeners pile up on the same entry, one for each play. The serial also rises at the end of
    // a play: the first play holds 1, the second 3, so the first listener no longer matches.
    const int serial = ++_playSerial;
    platform::engine::ObjectRef<PeriodicForwardAnimator> self(this);
    entry->AddComplete([self, serial](platform::anim::TrackEntry& completed) {
        auto* animator = self.Get();
        if (animator != nullptr && animator->_isAnimated && animator->_playSerial == serial) {
            animator->OnAnimationComplete(completed);
        }
    });
    _isAnimated = true;
}

void PeriodicForwardAnimator::OnAnimationComplete(platform::anim::TrackEntry& entry) {
    platform::anim::TrackEntry* current = CurrentEntry();
    platform::anim::TrackEntry& held = current != nullptr ? *current : entry;
    // Read before the rewind below overwrites it; it becomes the extra time of the next wait.
    const float played = held.trackTime();
    held.SetTrackTime(0.001f);
    held.SetTimeScale(0);
    ++_playSerial;
    _isAnimated = false;
    RestartTimer(played);
}

}  // namespace level
