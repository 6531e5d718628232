#pragma once
// White-space trimming as the INI grammar uses it: every Unicode White_Space
// character (blanks, tabs, line breaks, no-break spaces, ...) at the ends of
// a UTF-8 text. Bytes that are not UTF-8 are never trimmed.

#include <string_view>

namespace app::ini_text {

std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
inline std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

}  // namespace app::ini_text
