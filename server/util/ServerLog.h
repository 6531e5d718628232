#pragma once
// The server's log: one line per event on stderr, never a token, a password
// or a request body. Quiet() silences it (the tests' in-process servers).

#include <string_view>

namespace server {

void LogLine(std::string_view line);
void SetLogQuiet(bool quiet);

}  // namespace server
