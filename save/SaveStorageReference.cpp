/*
 * Converts a profile reference to and from JSON by two free functions, which nlohmann::json finds
 * through their namespace. A member not found on reading leaves the reference's current text as it
 * was.
 */
#include "save/SaveStorageReference.h"

#include "save/codecs/FieldJson.h"

namespace save {

void to_json(nlohmann::ordered_json& out, const SaveStorageReference& reference) {
    field_json::WriteValue(field_json::WriteMember(out, "DisplayName"), reference.DisplayName);
    field_json::WriteValue(field_json::WriteMember(out, "FileName"), reference.FileName);
}

void from_json(const nlohmann::ordered_json& in, SaveStorageReference& reference) {
    if (const auto* name = field_json::FindMember(in, "DisplayName")) field_json::ReadValue(*name, reference.DisplayName);
    if (const auto* file = field_json::FindMember(in, "FileName")) field_json::ReadValue(*file, reference.FileName);
}

}  // namespace save
