#pragma once
// The server's log: one line per event on stderr, never a token, a password
// or a request body. What a line holds is escaped (LogSafe), so a text from
// outside can neither break the line nor carry raw bytes. Quiet() silences
// it (the tests' in-process servers).

#include <string_view>

namespace server {

void LogLine(std::string_view line);
void SetLogQuiet(bool quiet);

}  // namespace server
