#pragma once
// A particle system as data: playing, paused or stopped. Play, Pause and Stop
// act on the particle systems of child objects too unless told otherwise.
// With playOnAwake it starts playing when its object first wakes.

#include "platform/engine/objects/Component.h"

namespace platform::engine {

class ParticleSystem : public Component {
public:
    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }
    bool isStopped() const { return _state == State::Stopped; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true);

    void DescribeFields(FieldVisitor& fields) override;

protected:
    void Awake() override;

private:
    enum class State { Stopped, Playing, Paused };
    void Apply(State state, bool withChildren);
    State _state = State::Stopped;
    bool _playOnAwake = true;
};

}  // namespace platform::engine
