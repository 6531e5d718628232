/*
 * Holds the parts of a countdown that its subclasses assemble in their own Tick; nothing here
 * moves _time. A subclass checks IsClockFrame, fills _time and _maxTime, and calls Warn when time
 * runs low. The stop helpers and both cooldown signals act on the state that is current at the
 * call, so they belong before a state change when they concern the old state.
 */
#include "level/interactables/kinds/cooldown/CountdownForwardController.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "fx/audio/AudioManager.h"
#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/timers/CooldownSignals.h"

namespace level {

void CountdownForwardController::DescribeFields(platform::engine::FieldVisitor& fields) {
    ForwardStateController::DescribeFields(fields);
    fields.Field("JoltingOnLowTime", JoltingOnLowTime);
}

bool CountdownForwardController::IsClockFrame() const {
    if (_gameManager->GetCurrentState() != save::GameState::Gameplay) return false;
    // With no pause manager the clock stands still, as if the game were paused.
    if (_gamePauseManager == nullptr || _gamePauseManager->IsPaused()) return false;
    return gameObject().activeInHierarchy();
}

bool CountdownForwardController::IsOnShownSubLevel() const {
    return const_cast<CountdownForwardController*>(this)->GetSubLevelType() == ShownSubLevel() &&
           gameObject().activeInHierarchy();
}

BaseState* CountdownForwardController::CurrentBaseState() const { return dynamic_cast<BaseState*>(CurrentState()); }

void CountdownForwardController::Warn() {
    BaseState* state = CurrentBaseState();
    if (JoltingOnLowTime && state != nullptr) state->StartJolting();
    // The held reference guards against a second loop: calling Warn again while the sound plays
    // starts nothing new.
    if (_precompleteAudio == nullptr && _audioManager != nullptr && state != nullptr) {
        _precompleteAudio = _audioManager->Play(state->AudioSettings.Special1, fx::AudioManager::EPlayMode::Loop, 0,
                                                false, fx::AudioManager::EMixer::Sound, true);
    }
}

void CountdownForwardController::StopJolting() {
    if (BaseState* state = CurrentBaseState()) state->StopJolting();
}

void CountdownForwardController::StopPrecompleteAudio() {
    if (_precompleteAudio == nullptr) return;
    if (_audioManager != nullptr) _audioManager->Stop(_precompleteAudio);
    // Clearing the reference lets a later Warn start the sound again and makes repeated stops
    // harmless.
    _precompleteAudio = nullptr;
}

void CountdownForwardController::FireCooldownStart(float time, float maxTime) {
    _signalBus->TryFire(ui::CooldownStartSignal{CurrentBaseState(), time, maxTime});
}

void CountdownForwardController::FireCooldownStop() { _signalBus->TryFire(ui::CooldownStopSignal{CurrentBaseState()}); }

void CountdownForwardController::OnDestroyed() {
    ForwardStateController::OnDestroyed();
    // The warning is a looped clip, so it has to be stopped when its owner goes.
    StopPrecompleteAudio();
}

}  // namespace level
