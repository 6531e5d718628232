// Sign-in replies from the backend: the reader gives the signed-in player or
// refuses with its own error, never another exception; the log form of what
// it read can always be written.

#include "FuzzSupport.h"

#include "online/backend/BcResponseParser.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string_view text = fuzz::Text(data, size);
    try {
        const online::AuthenticationDescription login = online::BcResponseParser::ParseAuthentication(text);
        FUZZ_CHECK(!login.ToString().empty());
        FUZZ_CHECK(login.saveEntityId.empty());
    } catch (const online::BcResponseParseException&) {
    }
    return 0;
}
