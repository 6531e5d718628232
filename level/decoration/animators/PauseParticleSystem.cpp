/*
 * Mirrors the game's pause flag onto one particle system through a bus subscription made in Start.
 */
#include "level/decoration/animators/PauseParticleSystem.h"

#include "app/flow/GameSignals.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

namespace level {

void PauseParticleSystem::Start() {
    // A system assigned beforehand is kept; the lookup fills only an empty field.
    if (_particleSystem == nullptr) _particleSystem = GetComponent<platform::engine::ParticleSystem>();
    if (_signalBus == nullptr) return;
    // The handler captures this, so its token is kept as a member and reset in OnDestroy.
    _token = _signalBus->Subscribe<app::GamePauseChangedSignal>([this](const app::GamePauseChangedSignal& signal) {
        if (_particleSystem == nullptr) return;
        if (signal.Flag) {
            _particleSystem->Pause();
        } else {
            _particleSystem->Play();
        }
    });
}

void PauseParticleSystem::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_particleSystem", _particleSystem);
}

}  // namespace level
