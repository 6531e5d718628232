#pragma once
// An animator as data: named float, bool, int and trigger parameters, a
// playback speed and the state last asked to play. The driver of the
// animation (or a test) raises animation events with FireEvent; they reach
// every IAnimationEventListener component on the same object, in component
// order, while the animator is active and enabled.

#include "platform/engine/Behaviour.h"

#include <map>
#include <string>
#include <string_view>

namespace platform::engine {

struct AnimationEvent {
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

class IAnimationEventListener {
public:
    virtual ~IAnimationEventListener() = default;
    virtual void OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

class Animator : public Behaviour {
public:
    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    float GetFloat(std::string_view name) const { return Find(_floats, name, 0.0f); }
    void SetBool(std::string_view name, bool value) { _bools[std::string(name)] = value; }
    bool GetBool(std::string_view name) const { return Find(_bools, name, false); }
    void SetInteger(std::string_view name, int value) { _ints[std::string(name)] = value; }
    int GetInteger(std::string_view name) const { return Find(_ints, name, 0); }
    // A trigger stays set until reset (there is no state machine to consume it).
    void SetTrigger(std::string_view name) { _triggers[std::string(name)] = true; }
    void ResetTrigger(std::string_view name) { _triggers[std::string(name)] = false; }
    bool IsTriggerSet(std::string_view name) const { return Find(_triggers, name, false); }

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void Play(std::string_view stateName) { _currentState = stateName; ++_playCount; }
    const std::string& currentState() const { return _currentState; }
    int playCount() const { return _playCount; }

    // Returns how many listeners received it (0 while inactive or disabled).
    int FireEvent(const AnimationEvent& animationEvent);
    int FireEvent(std::string_view functionName);

    // "speed", "state" (played at load).
    void ReadFields(const nlohmann::json& fields) override;

private:
    template <class Map, class V>
    static V Find(const Map& map, std::string_view name, V fallback) {
        auto it = map.find(name);
        return it == map.end() ? fallback : it->second;
    }
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, bool, std::less<>> _bools;
    std::map<std::string, int, std::less<>> _ints;
    std::map<std::string, bool, std::less<>> _triggers;
    float _speed = 1.0f;
    std::string _currentState;
    int _playCount = 0;
};

}  // namespace platform::engine
