#pragma once
// Standard Base64 ("A-Z a-z 0-9 + /", "=" padding) as the legacy containers
// were stored. Blanks and line breaks between characters are skipped; any
// other fault (a foreign character, a bad length, padding in the middle)
// throws LegacySaveException naming its position.

#include <cstdint>
#include <string_view>
#include <vector>

namespace save {

std::vector<std::uint8_t> Base64Decode(std::string_view text);

}  // namespace save
