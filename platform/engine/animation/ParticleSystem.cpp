/*
 * Steps a deterministic particle model by elapsed seconds. Play, Pause and Stop go through Apply
 * to SetState, which alone changes _state; Simulate reads that state to age particles, drop the
 * dead ones and make new ones through Emit. Fractions of a particle carry over between steps in
 * _emitCarry, so short frames still add up to the set rate. Once a finished cycle has no particles
 * left, Simulate itself stops the system.
 */
#include "platform/engine/animation/ParticleSystem.h"

#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"

#include <algorithm>
#include <cmath>

namespace platform::engine {

bool ParticleSystem::isEmitting() const { return _state == State::Playing && _emissionEnabled && !_cycleOver; }

void ParticleSystem::Play(bool withChildren) { Apply(State::Playing, withChildren); }
void ParticleSystem::Pause(bool withChildren) { Apply(State::Paused, withChildren); }
void ParticleSystem::Stop(bool withChildren) { Apply(State::Stopped, withChildren); }

void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren) {
        _particles.clear();
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) system->_particles.clear();
}

void ParticleSystem::Apply(State state, bool withChildren) {
    if (!withChildren) {
        SetState(state);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) system->SetState(state);
}

void ParticleSystem::SetState(State state) {
    // Play on a system already playing ends here, so it does not rewind the running cycle.
    if (state == _state) return;
    // Playing from a stop starts a new cycle; from a pause it resumes; a stop
    // rewinds (the live particles go on ageing).
    if (state == State::Stopped || _state == State::Stopped) {
        _time = 0.0f;
        _emitCarry = 0.0f;
        _cycleOver = false;
    }
    _state = state;
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const Vector3 where = transform().position();
    // Particles over the cap are dropped, not postponed: a count from the rate has already left
    // _emitCarry.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _maxParticles; ++i) {
        _particles.push_back({where, 0.0f});
    }
}

void ParticleSystem::Simulate(float dt) {
    // A stopped system passes, so its live particles still age out; the negated test also turns
    // away a NaN step.
    if (_state == State::Paused || !(dt > 0.0f)) return;

    for (Particle& particle : _particles) particle.age += dt;
    const float lifetime = _startLifetime;
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [lifetime](const Particle& particle) { return particle.age >= lifetime; }),
                     _particles.end());

    if (_state == State::Playing && !_cycleOver) {
        float start = _time;
        float end = _time + dt;
        while (true) {
            // Each pass covers one cycle's share of the step. With duration 5, _time 4.9 and dt
            // 0.3, the first pass covers 4.9 to 5 and the second 0 to 0.2. The end is exclusive,
            // so a burst at 0 fires once per cycle and one at 5 does not fire.
            const float cycleEnd = std::min(end, _duration);
            if (_emissionEnabled && cycleEnd > start) {
                for (const Burst& burst : _bursts) {
                    if (burst.time >= start && burst.time < cycleEnd) Emit(burst.count);
                }
                // At 10 a second and steps of 0.016, each adds 0.16; the seventh reaches 1.12,
                // emits one particle and keeps 0.12.
                _emitCarry += _rateOverTime * (cycleEnd - start);
                const float whole = std::floor(_emitCarry);
                _emitCarry -= whole;
                Emit(static_cast<int>(whole));
            }
            if (end < _duration) {
                _time = end;
                break;
            }
            // Without the duration test a looping system of zero duration would never leave this
            // loop, as end would not shrink.
            if (!_loop || !(_duration > 0.0f)) {
                _time = std::max(_duration, 0.0f);
                _cycleOver = true;
                break;
            }
            end -= _duration;
            start = 0.0f;
        }
    }
    if (_state == State::Playing && _cycleOver && _particles.empty()) SetState(State::Stopped);
}

void ParticleSystem::Awake() {
    // Starts this system alone, without going through Apply to its children.
    if (_playOnAwake) SetState(State::Playing);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void DescribeFields(FieldVisitor& fields, ParticleSystem::Burst& burst) {
    fields.Field("time", burst.time, FieldRange{0.0, 1e6});
    fields.Field("count", burst.count, FieldRange{0.0, 1e6});
}

void ParticleSystem::DescribeFields(FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("playOnAwake", _playOnAwake);
    fields.Field("duration", _duration, FieldRange{0.05, 1e6});
    fields.Field("loop", _loop);
    fields.Field("startLifetime", _startLifetime, FieldRange{0.0, 1e6});
    fields.Field("rateOverTime", _rateOverTime, FieldRange{0.0, 1e6});
    fields.Field("bursts", _bursts);
    fields.Field("emissionEnabled", _emissionEnabled);
    fields.Field("maxParticles", _maxParticles, FieldRange{0.0, 1e6});
    fields.Field("startSize", _startSize, FieldRange{0.0, 1e6});
    fields.Field("startColor", _startColor);
}

}  // namespace platform::engine
