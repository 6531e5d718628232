#pragma once
// The compact JSON forms of a profile text that go to the cloud save.
// Both read a flat JSON object of key to value and throw DecodeException for
// any other text.

#include <string>
#include <string_view>

namespace save {

// The object written compactly, members in their order.
std::string CompactSaveText(std::string_view profileJson);

// The same with every key that holds '.' moved to the key with '_' for each
// '.', unless the object already holds that key, in which case the dotted
// member is dropped. Moved members follow the others.
std::string ValidatedSaveText(std::string_view profileJson);

}  // namespace save
