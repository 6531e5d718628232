#pragma once
// Values for described fields that differ from what a new component holds,
// made from the description alone (so a field nobody thought of is covered
// too). References point at target objects the caller puts under
// "Targets": "Targets/Object" for any object, "Targets/<registered type>"
// for an object holding a component of that type (Targets() lists them).

#include "platform/engine/objects/FieldVisitor.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform::engine {
class ComponentRegistry;
class SceneObject;
}  // namespace platform::engine

namespace level_test {

class FieldSamples {
public:
    // `registry`: where a component reference finds a registered type that
    // is of the wanted kind; `scratch`: an inactive object to try them on.
    FieldSamples(const platform::engine::ComponentRegistry& registry, platform::engine::SceneObject& scratch);

    // A non-default value for every described field, as a document writes it.
    nlohmann::json Fields(const std::vector<platform::engine::FieldInfo>& fields);
    nlohmann::json Value(const platform::engine::FieldType& type, const nlohmann::json& defaultValue);

    // The registered types the references point at (each target object is named after its type).
    const std::set<std::string>& Targets() const { return _targets; }
    // Why a value could not be made ("EState has one member"); empty when all were.
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    std::string TargetFor(const platform::engine::FieldType& type);

    const platform::engine::ComponentRegistry& _registry;
    platform::engine::SceneObject& _scratch;
    std::map<std::string, std::string> _chosen;  // wanted kind -> registered type
    std::set<std::string> _targets;
    std::vector<std::string> _problems;
};

}  // namespace level_test
