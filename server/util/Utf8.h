#pragma once
// Texts from outside: every text the server takes (paths, queries, form
// fields, JSON texts) must be well-formed UTF-8, and a log line shows any
// text so that it stays one readable line.

#include <string>
#include <string_view>

namespace server {

// Well-formed UTF-8: no overlong forms, no surrogate halves, nothing past U+10FFFF.
bool IsUtf8(std::string_view text);

// The longest start of a well-formed text that fits in maxBytes and ends
// on a whole character.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

// The text for a log line: well-formed UTF-8 as it stands, a backslash
// doubled, control bytes and every byte outside well-formed UTF-8 as \xHH.
std::string LogSafe(std::string_view text);

}  // namespace server
