#pragma once
// Reads the stored text of a legacy container: Base64 of a binary-serialised
// object graph whose root is the legacy profile (PrefsSaveStorage) with its
// table "Data".
//
// A root of any other known class counts as a profile without a table; a
// missing table is an empty one. Bad Base64, a damaged stream or a class the
// registry lacks throws LegacySaveException: the caller's migration fails
// as a whole and keeps the text.

#include "save/legacy/FileSaveStorage.h"
#include "save/legacy/LegacyClass.h"

#include <memory>
#include <string_view>

namespace save {

// The legacy profile, or nothing when the root is not a PrefsSaveStorage.
std::unique_ptr<PrefsSaveStorage> ReadLegacyProfile(
    std::string_view base64Text, const nrbf::LegacyClassRegistry& registry = nrbf::LegacyClassRegistry::Default());

// The table the migration copies: the profile's, or an empty one.
Hashtable ReadLegacyTable(std::string_view base64Text,
                          const nrbf::LegacyClassRegistry& registry = nrbf::LegacyClassRegistry::Default());

}  // namespace save
