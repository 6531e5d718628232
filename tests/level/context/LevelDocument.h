#pragma once
// Writes content/LEVEL_DOCUMENT.md, the reference of what a level document
// may hold: every registered component with its described fields (name,
// type, default), the records and enumerations those fields use, the
// Level<n>Settings.json record, the goal definition keys and the installer
// names. Everything comes from the registry and the records, so the file
// cannot drift from the code (LevelDocumentTest compares it).

#include "platform/engine/objects/FieldVisitor.h"

#include <functional>
#include <typeinfo>
#include <string>
#include <vector>

namespace level_test {

struct GoalKey {
    const char* key;
    const char* goals;  // the goal kinds that read it
    const char* value;  // what it holds
};
// The keys GoalDefinitionReader reads, in the order it reads them.
const std::vector<GoalKey>& GoalKeys();

struct LevelDocumentInput {
    // The component types documented with their fields: the level's, and the
    // engine's that describe theirs.
    std::vector<std::string> components;
    // The other types a level may name (the engine's, the interface's, the
    // animation's), which read their own fields: listed by name.
    std::vector<std::string> others;
    // The fields of a new component of a type.
    std::function<std::vector<platform::engine::FieldInfo>(const std::string&)> describe;
    // Its C++ type, so that a kind can point at the registered base whose fields it reads first.
    std::function<const std::type_info&(const std::string&)> typeOf;
    std::vector<std::string> installers;
};

std::string WriteLevelDocument(const LevelDocumentInput& input);

}  // namespace level_test
