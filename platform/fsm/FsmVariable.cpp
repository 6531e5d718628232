/*
 * Keeps a typed value in one of three places: a text, a double shared by int, float, bool and
 * enum, or a list of scene paths with parallel lists of objects and resolved flags. Read and the
 * value setters clear first and raise _set last, so a Read that throws leaves the value none.
 * Paths stay plain text until GetObject, GetArray or IsNone asks for an object; Resolve then
 * searches once per path and remembers the outcome, a miss included.
 */
#include "platform/fsm/FsmVariable.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/log/Debug.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <stdexcept>

namespace platform::fsm {
namespace {

// The order must match the enumerators of FsmVariableType, since both lookups below convert
// between index and enumerator: "enum" stands at index 5, and FsmVariableType::Enum is 5.
constexpr std::array<std::string_view, 8> kTypeNames = {"object", "string", "int", "float",
                                                         "bool",   "enum",   "array", "event"};

// The owner's scene goes first so that a path present in several scenes gives the owner's own
// object. Without an owner the search begins with the loaded scenes in index order; the scene of
// kept objects comes last.
engine::SceneObject* FindByPath(const std::string& path, const engine::SceneObject* from) {
    if (from != nullptr) {
        if (engine::SceneObject* found = from->scene().FindObject(path)) return found;
    }
    for (int i = 0; i < engine::Scenes::sceneCount(); ++i) {
        if (engine::SceneObject* found = engine::Scenes::GetSceneAt(i).FindObject(path)) return found;
    }
    return engine::Scenes::keptObjectsScene().FindObject(path);
}

}  // namespace

std::string_view FsmVariableTypeName(FsmVariableType type) { return kTypeNames[static_cast<std::size_t>(type)]; }

// An unknown name leaves type untouched, so a value the caller put there beforehand stays.
bool ParseFsmVariableType(std::string_view name, FsmVariableType& type) {
    for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
        if (kTypeNames[i] == name) {
            type = static_cast<FsmVariableType>(i);
            return true;
        }
    }
    return false;
}

FsmVariable::FsmVariable(FsmVariableType type, std::string name) : _type(type), _name(std::move(name)) {}

// For an object this resolves the path, so the question alone can trigger the scene search and its
// error log. An array that is set is not none, even when it has no elements or none of them
// resolves.
bool FsmVariable::IsNone() const {
    if (!_set) return true;
    if (_type == FsmVariableType::Object) return GetObject() == nullptr;
    return false;
}

// Type, name and search root survive, so a parameter bound to this variable stays bound and later
// paths are searched from the same owner.
void FsmVariable::Clear() {
    _set = false;
    _text.clear();
    _number = 0;
    _paths.clear();
    _objects.clear();
    _resolved.clear();
}

void FsmVariable::Read(const nlohmann::json& value, const std::vector<std::string_view>& enumNames) {
    Clear();
    if (value.is_null()) return;
    const std::string type(FsmVariableTypeName(_type));
    auto fail = [&](const std::string& what) { throw std::invalid_argument("a " + type + " value must be " + what); };
    switch (_type) {
        case FsmVariableType::Object:
            if (!value.is_string()) fail("a scene path text");
            _paths.push_back(value.get<std::string>());
            break;
        case FsmVariableType::String:
        case FsmVariableType::Event:
            if (!value.is_string()) fail("a text");
            _text = value.get<std::string>();
            break;
        case FsmVariableType::Int:
            // A number written as 2.0 passes because it equals its floor; 2.5 has the floor 2 and
            // fails.
            if (!value.is_number() || std::floor(value.get<double>()) != value.get<double>()) fail("a whole number");
            _number = value.get<double>();
            break;
        case FsmVariableType::Float:
            if (!value.is_number()) fail("a number");
            _number = value.get<double>();
            break;
        case FsmVariableType::Bool:
            if (!value.is_boolean()) fail("true or false");
            _number = value.get<bool>() ? 1 : 0;
            break;
        case FsmVariableType::Enum:
            if (value.is_number_integer()) {
                _number = value.get<double>();
            } else if (value.is_string()) {
                const std::string name = value.get<std::string>();
                // The position in the list is the value: with the names {"Off", "On"}, "On" gives
                // 1. When no names are passed the loop ends at once with i equal to the size, so
                // only integers are accepted.
                std::size_t i = 0;
                while (i < enumNames.size() && enumNames[i] != name) ++i;
                if (i == enumNames.size()) fail("an integer or one of its names (not \"" + name + "\")");
                _number = static_cast<double>(i);
            } else {
                fail("an integer or one of its names");
            }
            break;
        case FsmVariableType::Array:
            if (!value.is_array()) fail("an array of scene paths");
            for (const auto& element : value) {
                if (!element.is_string()) fail("an array of scene paths");
                _paths.push_back(element.get<std::string>());
            }
            break;
    }
    // Both lists must be as long as _paths, because Resolve uses one index for all three. For the
    // types without paths they stay empty.
    _objects.assign(_paths.size(), {});
    _resolved.assign(_paths.size(), 0);
    _set = true;
}

void FsmVariable::SetObject(engine::SceneObject* object) {
    Clear();
    if (object == nullptr) return;
    // The object is known already, so the path is only a placeholder that keeps the three lists
    // equally long, and the raised flag keeps Resolve from searching for it.
    _paths.emplace_back();
    _objects.emplace_back(object);
    _resolved.push_back(1);
    _set = true;
}

void FsmVariable::SetText(std::string text) {
    Clear();
    _text = std::move(text);
    _set = true;
}

void FsmVariable::SetInt(int value) {
    Clear();
    _number = value;
    _set = true;
}

void FsmVariable::SetFloat(float value) {
    Clear();
    // Each float fits a double exactly, so GetFloat returns the very value that was set.
    _number = value;
    _set = true;
}

void FsmVariable::SetBool(bool value) {
    Clear();
    _number = value ? 1 : 0;
    _set = true;
}

void FsmVariable::SetEnum(int value) { SetInt(value); }

// Each element takes an entry, so ArraySize afterwards equals the size of the list passed in.
void FsmVariable::SetArray(const std::vector<engine::SceneObject*>& objects) {
    Clear();
    for (engine::SceneObject* object : objects) {
        _paths.emplace_back();
        _objects.emplace_back(object);
        _resolved.push_back(1);
    }
    _set = true;
}

engine::SceneObject* FsmVariable::Resolve(std::size_t index) const {
    if (!_resolved[index]) {
        // Marked before the search, so a miss is neither searched nor logged again. An object that
        // appears at the path later is not picked up until the value is read or set anew.
        _resolved[index] = 1;
        _objects[index] = FindByPath(_paths[index], _searchFrom);
        if (_objects[index].IsEmpty()) {
            log::Debug::LogError("[fsm] " + std::string(_name.empty() ? "a value" : "\"" + _name + "\"") +
                                 " names no scene object: \"" + _paths[index] + "\"");
        }
    }
    return _objects[index].Get();
}

engine::SceneObject* FsmVariable::GetObject() const {
    if (!_set || _type != FsmVariableType::Object || _paths.empty()) return nullptr;
    return Resolve(0);
}

// Positions can shift against the paths: if the second of three resolves to nothing, the result
// holds two objects and index 1 is the third path's object.
std::vector<engine::SceneObject*> FsmVariable::GetArray() const {
    std::vector<engine::SceneObject*> objects;
    if (!_set || _type != FsmVariableType::Array) return objects;
    objects.reserve(_paths.size());
    for (std::size_t i = 0; i < _paths.size(); ++i) {
        if (engine::SceneObject* object = Resolve(i)) objects.push_back(object);
    }
    return objects;
}

}  // namespace platform::fsm
