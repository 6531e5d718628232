#pragma once
// A particle system as a deterministic model of its template's fields:
// particles are points that live `startLifetime` seconds where they were
// emitted, `rateOverTime` a second plus each burst of a cycle of `duration`
// seconds (again every cycle when looping) while emission is on.
//
// Protocol: Play starts a cycle (resumes a paused one; does nothing while
// playing); Pause freezes everything; Stop ends emission and the live
// particles live out their lifetime; Clear removes the live particles. Each
// acts on the particle systems of child objects too unless told otherwise.
// The system steps in the update phase on scaled frame time while its object
// is active; it starts playing when its object first wakes with playOnAwake.
// A non-looping system stops by itself once its cycle is over and its last
// particle has died. No random is drawn, so every run is the same.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/transform/Vector3.h"

#include <vector>

namespace platform::engine {

class ParticleSystem : public Behaviour {
public:
    // `count` particles at `time` seconds into each cycle.
    struct Burst {
        float time = 0.0f;
        int count = 30;
    };
    struct Particle {
        Vector3 position;
        float age = 0.0f;
    };

    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }
    bool isStopped() const { return _state == State::Stopped; }
    // Playing, emission on and the cycle not yet over.
    bool isEmitting() const;
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);

    // The emission switch: off, no new particle is made, the live ones stay.
    bool emissionEnabled() const { return _emissionEnabled; }
    void SetEmissionEnabled(bool enabled) { _emissionEnabled = enabled; }

    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    // Seconds into the current cycle.
    float time() const { return _time; }

    float duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float startLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds; }
    float rateOverTime() const { return _rateOverTime; }
    void SetRateOverTime(float perSecond) { _rateOverTime = perSecond; }
    const std::vector<Burst>& bursts() const { return _bursts; }
    void SetBursts(std::vector<Burst> bursts) { _bursts = std::move(bursts); }
    int maxParticles() const { return _maxParticles; }
    void SetMaxParticles(int count) { _maxParticles = count; }
    // How a particle is drawn: a square of this many world units, in this colour.
    float startSize() const { return _startSize; }
    const Color& startColor() const { return _startColor; }

    // Advances the model by `dt` seconds (the update phase calls it with the frame time).
    void Simulate(float dt);

    void DescribeFields(FieldVisitor& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    void Apply(State state, bool withChildren);
    void SetState(State state);
    void Emit(int count);

    State _state = State::Stopped;
    bool _playOnAwake = true;
    bool _emissionEnabled = true;
    bool _cycleOver = false;
    float _time = 0.0f;
    float _emitCarry = 0.0f;
    std::vector<Particle> _particles;

    float _duration = 5.0f;
    bool _loop = true;
    float _startLifetime = 5.0f;
    float _rateOverTime = 10.0f;
    std::vector<Burst> _bursts;
    int _maxParticles = 1000;
    float _startSize = 0.1f;
    Color _startColor{1.0f, 1.0f, 1.0f, 1.0f};
};

void DescribeFields(FieldVisitor& fields, ParticleSystem::Burst& burst);

}  // namespace platform::engine
