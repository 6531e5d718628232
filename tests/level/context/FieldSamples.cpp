/*
 * Builds JSON values for component fields that differ from the fields' defaults, so that a value
 * that was read can be told from one left alone. Fields starts the walk over a list of fields, and
 * Value picks a sample by kind and calls itself for records and lists. Component fields go through
 * TargetFor, which tries registered components on a scratch object and remembers its choice by
 * type name. What cannot be given a differing value is noted in the list of problems while the
 * walk goes on.
 */
#include "tests/level/context/FieldSamples.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"

#include <algorithm>

namespace level_test {

using platform::engine::FieldInfo;
using platform::engine::FieldType;
using Kind = platform::engine::FieldType::Kind;

FieldSamples::FieldSamples(const platform::engine::ComponentRegistry& registry, platform::engine::SceneObject& scratch)
    : _registry(registry), _scratch(scratch) {}

nlohmann::json FieldSamples::Fields(const std::vector<FieldInfo>& fields) {
    nlohmann::json object = nlohmann::json::object();
    for (const FieldInfo& field : fields) object[field.name] = Value(*field.type, field.defaultValue);
    return object;
}

namespace {

// Both ends belong to the range.
bool InRange(const FieldType& type, double value) { return value >= type.minimum && value <= type.maximum; }

// The defaults of a new record, as its description holds them.
nlohmann::json RecordDefaults(const FieldType& type) {
    nlohmann::json object = nlohmann::json::object();
    for (const FieldInfo& field : type.fields) object[field.name] = field.defaultValue;
    return object;
}

// What a new list item holds: a record's defaults, else a plain zero of its kind.
nlohmann::json ItemDefault(const FieldType& item) {
    switch (item.kind) {
        // A nullable record starts as null, which Value then fills from the record's own defaults.
        case Kind::Record: return item.nullable ? nlohmann::json() : RecordDefaults(item);
        case Kind::Bool: return false;
        case Kind::Integer:
        case Kind::Number: return 0;
        case Kind::Text:
        case Kind::Object:
        case Kind::Component:
        case Kind::Template: return "";
        // The first member serves as the default, so Value goes on to pick a second one.
        case Kind::Enum: return item.members.empty() ? nlohmann::json(0) : nlohmann::json(item.members.front().name);
        // Null equals none of the samples, so vectors and colours get their first sample, and a
        // nested list is treated as empty.
        default: return nullptr;
    }
}

}  // namespace

// Returns a value unlike the default wherever the kind allows it. If none fits, it notes a problem
// and returns the default, so the result still has an entry for the field.
nlohmann::json FieldSamples::Value(const FieldType& type, const nlohmann::json& defaultValue) {
    switch (type.kind) {
        case Kind::Bool: return !(defaultValue.is_boolean() && defaultValue.get<bool>());
        case Kind::Integer: {
            const double base = defaultValue.is_number() ? defaultValue.get<double>() : 0;
            // Neighbours of the default come first: with a default and maximum of 10, 11 is out of
            // range and 9 is taken. The fixed 3 and 1 help when the default itself lies outside:
            // for 0 in a range of 3 to 5, both neighbours fail and 3 fits.
            for (double candidate : {base + 1, base - 1, 3.0, 1.0}) {
                if (candidate != base && InRange(type, candidate)) return static_cast<long long>(candidate);
            }
            _problems.push_back("no integer in range for " + type.name);
            return defaultValue;
        }
        case Kind::Number: {
            const double base = defaultValue.is_number() ? defaultValue.get<double>() : 0;
            // Halves and quarters read back exactly as floats.
            for (double candidate : {2.5, 0.5, 0.25, -0.5, 3.5}) {
                // With a range of 0 to 1 and a default of 0.5, 2.5 is too large, 0.5 is the
                // default itself and 0.25 is taken.
                if (candidate != base && InRange(type, candidate)) return candidate;
            }
            _problems.push_back("no number in range for " + type.name);
            return defaultValue;
        }
        case Kind::Text: return defaultValue == "sample" ? "sample2" : "sample";
        case Kind::Vector2: return defaultValue == nlohmann::json{1.5, 2.5} ? nlohmann::json{2.5, 1.5} : nlohmann::json{1.5, 2.5};
        case Kind::Vector3:
            return defaultValue == nlohmann::json{1.5, 2.5, 3.5} ? nlohmann::json{3.5, 2.5, 1.5} : nlohmann::json{1.5, 2.5, 3.5};
        case Kind::Vector4:
        case Kind::Color: {
            const nlohmann::json sample{0.5, 0.25, 0.75, 0.5};
            return defaultValue == sample ? nlohmann::json{0.25, 0.5, 0.75, 1.0} : sample;
        }
        case Kind::Enum:
            for (const auto& member : type.members) {
                if (defaultValue != member.name) return std::string(member.name);
            }
            // Reached when the enum has no members, or when its only one is the default.
            _problems.push_back(type.name + " has no second member");
            return defaultValue;
        case Kind::Record: {
            nlohmann::json object = nlohmann::json::object();
            const nlohmann::json defaults = defaultValue.is_object() ? defaultValue : RecordDefaults(type);
            for (const FieldInfo& field : type.fields) {
                // A default may name just some of the fields; the others fall back to their own.
                // The contains check has to come first, as reading a missing key of a const object
                // is undefined in this JSON library.
                object[field.name] = Value(*field.type, defaults.contains(field.name) ? defaults[field.name] : field.defaultValue);
            }
            return object;
        }
        case Kind::List: {
            nlohmann::json items = nlohmann::json::array();
            // A list with default items keeps its length and each item is changed.
            if (defaultValue.is_array() && !defaultValue.empty()) {
                for (const auto& item : defaultValue) items.push_back(Value(*type.item, item));
            } else {
                // An empty list gets one item, or as many as its fixed size asks for: three
                // unbounded integers become 1, 1, 1, each one above the zero of a new item.
                const std::size_t count = type.fixedSize > 0 ? type.fixedSize : 1;
                for (std::size_t i = 0; i < count; ++i) items.push_back(Value(*type.item, ItemDefault(*type.item)));
            }
            return items;
        }
        case Kind::Object: return "Targets/Object";
        case Kind::Component: return "Targets/" + TargetFor(type);
        case Kind::Template: return defaultValue == "Worker" ? "SubSceneCollider" : "Worker";
        case Kind::Custom: _problems.push_back("a field of its own form: " + type.name); return defaultValue;
    }
    // Reached only for a kind that the switch does not name.
    return defaultValue;
}

// Returns the name of a registered component that the field accepts; Value makes the target's path
// from it.
std::string FieldSamples::TargetFor(const FieldType& type) {
    if (auto known = _chosen.find(type.name); known != _chosen.end()) return known->second;
    // The type of the same name when it is registered, else the first registered one of the kind.
    std::vector<std::string> names = _registry.Names();
    // The stable form keeps the registry's order among the remaining names, so the same registry
    // gives the same choice.
    std::stable_partition(names.begin(), names.end(), [&](const std::string& name) { return name == type.name; });
    for (const std::string& name : names) {
        // The type's test needs a real component, so one is added for each try. It is removed at
        // once, after the answer is taken, so that tries do not pile up on the scratch object.
        platform::engine::Component& component = _scratch.AddComponent(name);
        const bool accepted = type.accepts(component);
        platform::engine::Object::DestroyImmediate(&component);
        if (accepted) {
            _chosen[type.name] = name;
            _targets.insert(name);
            return name;
        }
    }
    _problems.push_back("no registered component is a " + type.name);
    // The failure is remembered too, so a type is reported once however many fields use it. Its
    // name does not go into the targets, as no such component can be made.
    _chosen[type.name] = type.name;
    return type.name;
}

}  // namespace level_test
