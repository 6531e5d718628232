/*
 * Drives an animator whose parameters can be addressed by name or by a hash of the name. The id
 * overloads search the controller's parameters for a matching hash and forward to the name
 * versions, so without a controller, or with an unknown id, setters do nothing and getters return
 * 0 or false. Update accumulates the time that the state info reports relative to the state's
 * length. Events go to active listeners on the same object.
 */
#include "platform/engine/animation/Animator.h"

#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>

namespace platform::engine {

int AnimatorControllerParameter::nameHash() const { return Animator::StringToHash(name); }

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds.
    std::uint32_t hash = 2166136261u;
    // Unsigned, so bytes above 127 are not sign-extended and the hash does not depend on whether
    // char is signed.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    // Large hashes become negative, 4294967295 giving -1, so a negative id is valid and cannot
    // serve as a "not found" mark.
    return static_cast<int>(hash);
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    // Static because a reference to it is returned when there is no controller.
    static const std::vector<AnimatorControllerParameter> none;
    return _controller ? _controller->parameters : none;
}

// Hashes the names again on each call, and the first match wins if two collide. The pointer refers
// into the controller's list and must not be kept across changes to it.
const std::string* Animator::NameOf(int id) const {
    for (const auto& parameter : parameters()) {
        if (parameter.nameHash() == id) return &parameter.name;
    }
    return nullptr;
}

void Animator::SetFloat(int id, float value) {
    if (const std::string* name = NameOf(id)) SetFloat(*name, value);
}
float Animator::GetFloat(int id) const {
    const std::string* name = NameOf(id);
    return name != nullptr ? GetFloat(*name) : 0.0f;
}
void Animator::SetBool(int id, bool value) {
    if (const std::string* name = NameOf(id)) SetBool(*name, value);
}
bool Animator::GetBool(int id) const {
    const std::string* name = NameOf(id);
    return name != nullptr && GetBool(*name);
}
void Animator::SetTrigger(int id) {
    if (const std::string* name = NameOf(id)) SetTrigger(*name);
}

// The layer argument is ignored.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    info.length = _stateLength;
    info.speed = _speed;
    // A state without length counts as finished, which also avoids dividing by zero. The value is
    // not clamped: 3 seconds into a 2 second state gives 1.5.
    info.normalizedTime = _stateLength > 0.0f ? _stateTime / _stateLength : 1.0f;
    return info;
}

// Scaled as it accumulates, so a speed change affects later frames and not time already counted.
// At speed 2, a 0.5 second frame adds 1.
void Animator::Update() { _stateTime += Time::deltaTime() * _speed; }

int Animator::FireEvent(const AnimationEvent& animationEvent) {
    if (!isActiveAndEnabled()) return 0;
    int delivered = 0;
    for (IAnimationEventListener* listener : gameObject().GetComponents<IAnimationEventListener>()) {
        auto* behaviour = dynamic_cast<Behaviour*>(listener);
        // Listeners that are not behaviours have no enabled state and are not skipped.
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

// An explicit specialisation must come before its first use, so keep it above the field
// descriptions.
template <>
struct FieldEnum<AnimatorControllerParameterType> {
    static constexpr FieldEnumMember kMembers[] = {{"float", 1}, {"int", 3}, {"bool", 4}, {"trigger", 9}};
    static constexpr std::span<const FieldEnumMember> Members{kMembers};
};

void DescribeFields(FieldVisitor& fields, AnimatorControllerParameter& record) {
    fields.Field("name", record.name);
    fields.Field("type", record.type);
}

void DescribeFields(FieldVisitor& fields, AnimatorController& record) {
    fields.Field("name", record.name);
    fields.Field("parameters", record.parameters);
}

void Animator::DescribeFields(FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("speed", _speed);
    // Custom because reading must go through Play and not just assign the text; writing returns
    // the current state's name.
    fields.Custom(
        "state", "text (the state played when read)",
        [this](const nlohmann::json& value) {
            if (!value.is_string()) throw std::invalid_argument("expected a text, found " + value.dump());
            Play(value.get<std::string>());
        },
        [this] { return nlohmann::json(_currentState); });
    fields.Field("controller", _controller);
    fields.Field("length", _stateLength);
}

}  // namespace platform::engine
