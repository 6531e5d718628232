#pragma once
// Names one profile container: `DisplayName` is the profile's name and the
// preference key of its text, `FileName` its identifier ("Profile.dat" for
// the default profile). The common container stores the list of them in the
// array form: {"Value":[{"DisplayName":...,"FileName":...}]}.

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace save {

struct SaveStorageReference {
    std::string DisplayName;
    std::string FileName;
};

void to_json(nlohmann::ordered_json& out, const SaveStorageReference& reference);
void from_json(const nlohmann::ordered_json& in, SaveStorageReference& reference);

}  // namespace save
