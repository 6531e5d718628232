#pragma once
// One typed value of a state machine: a variable of the machine ("variables"
// of its document) or the literal of an action's parameter (FsmParameters.h).
// It is none until it holds a value; an object value names a scene object by
// path ("Map/Tree", searched in the machine owner's scene first, then in
// every loaded scene), resolved on first read and held weakly from then on:
// a path that names nothing is logged once and reads as none, and so does an
// object destroyed since. Reading a none value gives the type's default.
// Main thread only.

#include "platform/engine/objects/ObjectRef.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class SceneObject;
}

namespace platform::fsm {

enum class FsmVariableType { Object, String, Int, Float, Bool, Enum, Array, Event };

// "object", "string", "int", "float", "bool", "enum", "array", "event".
std::string_view FsmVariableTypeName(FsmVariableType type);
// False for an unknown name.
bool ParseFsmVariableType(std::string_view name, FsmVariableType& type);

class FsmVariable {
public:
    explicit FsmVariable(FsmVariableType type = FsmVariableType::String, std::string name = {});

    FsmVariableType Type() const { return _type; }
    const std::string& Name() const { return _name; }
    bool IsNone() const;

    // The designer form of the type: a scene path (object), text (string,
    // event), number (int, float; an int must be whole), boolean, an integer
    // or a name of `enumNames` (enum), an array of scene paths (array); null
    // clears it. Throws std::invalid_argument naming what is wrong.
    void Read(const nlohmann::json& value, const std::vector<std::string_view>& enumNames = {});
    // The scene object the paths are searched from (the machine's owner).
    void SetSearchRoot(const engine::SceneObject* owner) { _searchFrom = owner; }

    void Clear();
    void SetObject(engine::SceneObject* object);
    void SetText(std::string text);  // string and event
    void SetInt(int value);
    void SetFloat(float value);
    void SetBool(bool value);
    void SetEnum(int value);
    void SetArray(const std::vector<engine::SceneObject*>& objects);

    engine::SceneObject* GetObject() const;
    const std::string& GetText() const { return _text; }
    int GetInt() const { return static_cast<int>(_number); }
    float GetFloat() const { return static_cast<float>(_number); }
    bool GetBool() const { return _number != 0; }
    int GetEnum() const { return static_cast<int>(_number); }
    // The elements that name a live object, in order (a gone one is skipped).
    std::vector<engine::SceneObject*> GetArray() const;
    std::size_t ArraySize() const { return _set ? _paths.size() : 0; }

private:
    engine::SceneObject* Resolve(std::size_t index) const;

    FsmVariableType _type;
    std::string _name;
    bool _set = false;
    std::string _text;
    double _number = 0;
    // Object and array: the paths, and what each resolved to.
    std::vector<std::string> _paths;
    mutable std::vector<engine::ObjectRef<engine::SceneObject>> _objects;
    mutable std::vector<char> _resolved;
    const engine::SceneObject* _searchFrom = nullptr;
};

}  // namespace platform::fsm
