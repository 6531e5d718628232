#pragma once
// What a tween is "on" (TweenTarget) and the name a tween can be found by
// (TweenId); both only serve lookups such as Kill(target) or Kill(id).
//
// A target is a scene object, a component, a Transform or any other object by
// address. A Transform and its scene object are one target. Engine targets
// are held by id plus generation: a tween on one is killed when its scene
// object is destroyed and never touches it afterwards. Other objects are
// matched by address only; their owner kills their tweens before it dies.

#include "platform/engine/objects/Object.h"
#include "platform/engine/transform/Transform.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace platform::engine {
class SceneObject;
}

namespace platform::tween {

class TweenTarget {
public:
    TweenTarget() = default;
    // Pointers: an engine object, a Transform, or any other class object.
    // (Templates, so that a literal 0 is not a target.)
    template <class T>
        requires std::is_class_v<T>
    TweenTarget(const T* target) {  // NOLINT: implicit like a pointer
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            SetObject(target);
        } else if constexpr (std::is_same_v<T, engine::Transform>) {
            SetTransform(target);
        } else {
            SetPointer(target);
        }
    }
    template <class T>
        requires(std::is_base_of_v<engine::Object, T> || std::is_same_v<T, engine::Transform>)
    TweenTarget(const T& target) : TweenTarget(&target) {}  // NOLINT

    bool IsEmpty() const { return _kind == Kind::None; }
    bool IsEngineObject() const { return _kind == Kind::Engine; }
    // False once an engine target is gone; other targets are always "alive".
    bool IsAlive() const;
    // The scene object whose destruction ends tweens on this target; nullptr
    // for other targets and when it is gone.
    engine::SceneObject* sceneObject() const;

    bool operator==(const TweenTarget& other) const;

private:
    enum class Kind { None, Engine, Pointer };
    void SetObject(const engine::Object* object);
    void SetTransform(const engine::Transform* transform);
    void SetPointer(const void* pointer);

    Kind _kind = Kind::None;
    engine::ObjectId _id;             // Engine: the object (a Transform's: its scene object)
    const void* _pointer = nullptr;   // Pointer: the address
    engine::SceneObject* _object = nullptr;  // Engine: read only while _id is alive
};

class TweenId {
public:
    TweenId() = default;
    TweenId(int id) : _value(id) {}                             // NOLINT
    TweenId(const char* id) {  // NOLINT; nullptr: empty
        if (id != nullptr) _value = std::string(id);
    }
    TweenId(std::string id) : _value(std::move(id)) {}           // NOLINT
    TweenId(std::string_view id) : _value(std::string(id)) {}    // NOLINT

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(_value); }
    // "" when empty; an int as its decimal digits.
    std::string ToString() const;
    bool operator==(const TweenId& other) const = default;

private:
    std::variant<std::monostate, int, std::string> _value;
};

}  // namespace platform::tween
