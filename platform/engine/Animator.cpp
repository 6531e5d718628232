/*
 * Passes animation events to the listeners beside an animator and sets the play state of particle
 * systems, singly or through a whole child hierarchy. Both take their starting values from scene
 * fields.
 */
#include "platform/engine/Animator.h"

#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneJson.h"
#include "platform/engine/SceneObject.h"

namespace platform::engine {

int Animator::FireEvent(const AnimationEvent& animationEvent) {
    if (!isActiveAndEnabled()) return 0;
    int delivered = 0;
    for (IAnimationEventListener* listener : gameObject().GetComponents<IAnimationEventListener>()) {
        auto* behaviour = dynamic_cast<Behaviour*>(listener);
        // A listener that is not a Behaviour has no enabled flag to test, so it still receives the
        // event.
        if (behaviour != nullptr && !behaviour->isActiveAndEnabled()) continue;
        listener->OnAnimationEvent(animationEvent);
        ++delivered;
    }
    return delivered;
}

int Animator::FireEvent(std::string_view functionName) {
    AnimationEvent animationEvent;
    animationEvent.functionName = functionName;
    return FireEvent(animationEvent);
}

void Animator::ReadFields(const nlohmann::json& fields) {
    ReadField(fields, "speed", _speed);
    std::string state;
    // Going through Play also counts it, so a fresh animator loaded with a state has a play count
    // of 1.
    if (ReadField(fields, "state", state)) Play(state);
}

void ParticleSystem::Play(bool withChildren) { Apply(State::Playing, withChildren); }
void ParticleSystem::Pause(bool withChildren) { Apply(State::Paused, withChildren); }
void ParticleSystem::Stop(bool withChildren) { Apply(State::Stopped, withChildren); }

void ParticleSystem::Apply(State state, bool withChildren) {
    if (!withChildren) {
        _state = state;
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) system->_state = state;
}

void ParticleSystem::Awake() {
    // The flag is read once, here, so ReadFields must run earlier for a scene's value to count.
    if (_playOnAwake) _state = State::Playing;
}

void ParticleSystem::ReadFields(const nlohmann::json& fields) { ReadField(fields, "playOnAwake", _playOnAwake); }

}  // namespace platform::engine
