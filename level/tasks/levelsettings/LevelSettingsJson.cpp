/*
 * Turns JSON text into a level record, strictly. The field names of the document and of its start
 * stacks are compared with those the record types themselves write, and only then is the document
 * converted; the first unknown name ends the read with an exception.
 */
#include "level/tasks/levelsettings/LevelSettingsJson.h"

#include "platform/engine/objects/FieldVisitor.h"

#include <algorithm>
#include <string>
#include <vector>

namespace level {

namespace {

// The names a record's JSON form writes: the fields it reads.
template <class Record>
std::vector<std::string> FieldNamesOf() {
    std::vector<std::string> names;
    // Taking the keys from a written default record keeps this list in step with the JSON macros,
    // with no second list to maintain.
    const platform::json::OrderedJson written = Record{};
    for (const auto& [name, value] : written.items()) names.push_back(name);
    return names;
}

void RefuseUnknownFields(const platform::json::Json& object, const std::vector<std::string>& known,
                         const std::string& path, std::string_view source) {
    // Another kind of value has no field names to check and is left to the conversion.
    if (!object.is_object()) return;
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        const std::string close = platform::engine::ClosestName(key, known);
        const platform::json::FieldError error(
            path + key, close.empty() ? "unknown field" : "unknown field; did you mean \"" + close + "\"?");
        throw platform::json::JsonError(std::string(source) + ": " + error.what());
    }
}

}  // namespace

LevelSettings ReadLevelSettings(std::string_view text, std::string_view source) {
    const platform::json::Json document = platform::json::Parse(text, source);
    // This must be checked separately: a misspelt field would otherwise look like a missing one
    // and quietly keep its default.
    RefuseUnknownFields(document, FieldNamesOf<LevelSettings>(), "", source);
    if (document.is_object()) {
        const auto stacks = document.find("ResourcesOnStart");
        if (stacks != document.end() && stacks->is_array()) {
            const std::vector<std::string> known = FieldNamesOf<ResourceStack>();
            for (std::size_t i = 0; i < stacks->size(); ++i) {
                // The path makes a bad name in the second stack read "ResourcesOnStart[1].Name".
                RefuseUnknownFields((*stacks)[i], known, "ResourcesOnStart[" + std::to_string(i) + "].", source);
            }
        }
    }
    return platform::json::FromJson<LevelSettings>(document, source);
}

}  // namespace level
