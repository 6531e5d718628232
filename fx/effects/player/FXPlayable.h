#pragma once
// The component at the root of every effect template: a pooled item of the
// effect player, spawned with its Settings.
//
// Protocol: the pool switches the object on and calls OnSpawn (settings
// stored, object placed at the provider's position); the player then calls
// Play (particles cleared, emission on, every system playing). Each late
// phase the effect follows its provider (SetPosition), counts its timeout
// down (emission off once when it runs out), counts its first 15 frames and
// notes the first live particle. The player asks IsPlaying every frame and
// returns the effect to its pool once it is false. A one-shot effect counts
// as playing for its first 15 frames, until a particle has been seen (unless
// it was stopped), and while any particle lives. Stop ends emission; the
// live particles fade out.
// A pooled effect is a different spawn: a caller's FXPlayableRef of the old
// spawn reads nullptr, so a late Stop reaches nobody.

#include "core/pools/ICustomPrefabPoolable.h"
#include "fx/effects/player/IPositionProvider.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/scene/Template.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::engine {
class ParticleSystem;
}

namespace fx {

// The spawn parameter of one play, made anew for each (FXPlayable::Settings).
struct FXPlayableSettings {
    std::shared_ptr<IPositionProvider> PositionProvider;
    platform::engine::Template Template;
    float Timeout = 0.0f;
    bool UseTimeout = false;
};

class FXPlayable : public platform::engine::Behaviour, public core::ICustomPrefabPoolable<FXPlayableSettings> {
public:
    using Settings = FXPlayableSettings;

    static constexpr int SkipFrames = 15;

    const platform::engine::Template& GetPrefab() const override;
    void OnSpawn(const Settings& settings) override;
    void OnDespawn() override;
    virtual void Stop();
    virtual bool IsPlaying() const;
    virtual void SetPosition();

    // Clears and starts every particle system (the player calls it after the spawn).
    void Play();

    const Settings& CurrentSettings() const { return _currentSettings; }
    // Changes with every spawn and every return to the pool.
    std::uint64_t SpawnSerial() const { return _spawnSerial; }
    // Live particles of all its systems.
    int ParticleCount() const;

protected:
    void Awake() override;
    void LateUpdate() override;

    bool _isParticlesCreated = false;
    // Stop was called since the last start.
    bool _isStopped = false;
    int _currentFrame = 0;

private:
    void GatherParticleSystems();

    std::vector<platform::engine::ObjectRef<platform::engine::ParticleSystem>> _particleSystems;
    Settings _currentSettings;
    std::uint64_t _spawnSerial = 0;
    bool _gathered = false;
};

}  // namespace fx
