#pragma once
// An animator as data: named float, bool, int and trigger parameters, a
// playback speed and the state last asked to play. Its controller (an
// AnimatorController record) lists the parameters it defines; an animator
// with a controller is initialised. Parameters are addressed by name or by
// StringToHash of the name. The driver of the
// animation (or a test) raises animation events with FireEvent; they reach
// every IAnimationEventListener component on the same object, in component
// order, while the animator is active and enabled.
//
// The current state has a length in seconds (designer data, "length"; 0
// when not given). While the animator is active and enabled its state time
// grows by the scaled frame time times its speed; Play rewinds it. The
// normalised time is that time over the length (a state without length
// counts as played through at once).

#include "platform/engine/objects/Behaviour.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

enum class AnimatorControllerParameterType : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// What GetCurrentAnimatorStateInfo tells of the state being played.
struct AnimatorStateInfo {
    float length = 0.0f;
    float normalizedTime = 0.0f;
    float speed = 1.0f;
};

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    int nameHash() const;
};

// The animator controller asset, as far as a headless host needs it.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
};

class Animator : public Behaviour {
public:
    // Stable hash of a parameter or state name (the same text, the same hash).
    static int StringToHash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return _controller; }
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
        _controller = std::move(controller);
    }
    bool isInitialized() const { return _controller != nullptr; }
    // The controller's parameters; empty without one.
    const std::vector<AnimatorControllerParameter>& parameters() const;

    // By hash: only names the controller defines can be resolved; others are ignored.
    void SetFloat(int id, float value);
    float GetFloat(int id) const;
    void SetBool(int id, bool value);
    bool GetBool(int id) const;
    void SetTrigger(int id);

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
    void Play(std::string_view stateName) {
        _currentState = stateName;
        _stateTime = 0.0f;
        ++_playCount;
    }
    const std::string& currentState() const { return _currentState; }
    int playCount() const { return _playCount; }
    // One layer: every layer index answers the current state.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    void SetStateLength(float seconds) { _stateLength = seconds; }
    float stateTime() const { return _stateTime; }

    // Returns how many listeners received it (0 while inactive or disabled).
    int FireEvent(const AnimationEvent& animationEvent);
    int FireEvent(std::string_view functionName);

    // "state" is played when read; "length" is its length in seconds.
    void DescribeFields(FieldVisitor& fields) override;

protected:
    void Update() override;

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
    const std::string* NameOf(int id) const;
    std::shared_ptr<const AnimatorController> _controller;
    float _speed = 1.0f;
    float _stateLength = 0.0f;
    float _stateTime = 0.0f;
    std::string _currentState;
    int _playCount = 0;
};

}  // namespace platform::engine
