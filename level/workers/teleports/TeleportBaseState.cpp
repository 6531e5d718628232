/*
 * Plays the effect and sound for a worker going into or coming out of a grouped tunnel;
 * TeleporterController::Teleported calls both methods directly, without a state change.
 */
#include "level/workers/teleports/TeleportBaseState.h"

namespace level {

using platform::engine::Vector3;

namespace {
const Vector3 kEffectDepth(0.0f, 0.0f, -2.0f);
constexpr float kEffectTimeout = 0.5f;
}  // namespace

void TeleportBaseState::OnEnter() {
    PlayFX(FXSettings.OnStarted, GetPosition() + FXSettings.Position + kEffectDepth, kEffectTimeout);
    PlayOnce(AudioSettings.Interaction);
}

void TeleportBaseState::OnExit() {
    // FXSettings.Position is not added here: that offset moves the start effect alone.
    PlayFX(FXSettings.OnFinished, GetPosition() + kEffectDepth, kEffectTimeout);
    PlayOnce(AudioSettings.Finish);
}

}  // namespace level
