#include "fx/effects/player/FXPlayable.h"

#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"

namespace fx {

using platform::engine::ParticleSystem;

void FXPlayable::Awake() { GatherParticleSystems(); }

void FXPlayable::GatherParticleSystems() {
    if (_gathered) return;
    _gathered = true;
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        _particleSystems.emplace_back(system);
    }
}

const platform::engine::Template& FXPlayable::GetPrefab() const { return _currentSettings.Template; }

void FXPlayable::OnSpawn(const Settings& settings) {
    ++_spawnSerial;
    _currentSettings = settings;
    if (_currentSettings.PositionProvider) transform().SetPosition(_currentSettings.PositionProvider->GetPosition());
}

void FXPlayable::OnDespawn() { ++_spawnSerial; }

void FXPlayable::Play() {
    GatherParticleSystems();
    _isParticlesCreated = false;
    _isStopped = false;
    _currentFrame = 0;
    for (const auto& ref : _particleSystems) {
        ParticleSystem* system = ref.Get();
        if (system == nullptr) continue;
        // Every system of the tree is in the list, so each acts on itself only. A
        // pooled effect starts a fresh cycle, not the rest of its last one.
        system->Stop(false);
        system->Clear(false);
        system->SetEmissionEnabled(true);
        system->Play(false);
    }
}

void FXPlayable::Stop() {
    _isStopped = true;
    // A system whose object has gone since is skipped.
    for (const auto& ref : _particleSystems) {
        if (ParticleSystem* system = ref.Get()) system->Stop(false);
    }
}

bool FXPlayable::IsPlaying() const {
    if (_currentFrame < SkipFrames) return true;
    // Stopped before its first particle, none will come: waiting for one
    // would keep the effect out of its pool for the rest of the level.
    if (!_isParticlesCreated && !_isStopped) return true;
    return ParticleCount() > 0;
}

void FXPlayable::SetPosition() {
    if (_currentSettings.PositionProvider) transform().SetPosition(_currentSettings.PositionProvider->GetPosition());
}

int FXPlayable::ParticleCount() const {
    int count = 0;
    for (const auto& ref : _particleSystems) {
        if (ParticleSystem* system = ref.Get()) count += system->particleCount();
    }
    return count;
}

void FXPlayable::LateUpdate() {
    SetPosition();
    if (_currentSettings.UseTimeout) {
        const float old = _currentSettings.Timeout;
        _currentSettings.Timeout -= platform::engine::Time::deltaTime();
        if (old > 0.0f && _currentSettings.Timeout <= 0.0f) {
            for (const auto& ref : _particleSystems) {
                if (ParticleSystem* system = ref.Get()) system->SetEmissionEnabled(false);
            }
        }
    }
    if (_currentFrame < SkipFrames) ++_currentFrame;
    if (!_isParticlesCreated) {
        for (const auto& ref : _particleSystems) {
            ParticleSystem* system = ref.Get();
            if (system != nullptr && system->particleCount() > 0) {
                _isParticlesCreated = true;
                break;
            }
        }
    }
}

}  // namespace fx
