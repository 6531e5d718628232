// The web service's reply data read into records by field name: a record
// comes out whole, or the reader refuses with the JSON helpers' error
// (a missing key keeps its default, a mistyped one is refused).

#include "FuzzSupport.h"

#include "online/web/WebReplyReader.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const auto parsed = platform::json::TryParse(fuzz::Text(data, size));
    if (!parsed) return 0;
    const platform::json::Json& value = *parsed;
    try {
        std::vector<online::MailDescription> mails;
        online::web_reply::Read(value, mails);
    } catch (const platform::json::JsonError&) {
    }
    try {
        online::UserGetResponse user;
        online::web_reply::Read(value, user);
        FUZZ_CHECK(user.IsValid() == (!user.id.empty() && !user.name.empty()));
    } catch (const platform::json::JsonError&) {
    }
    try {
        online::UserAuthenticatedResponse signIn;
        online::web_reply::Read(value, signIn);
    } catch (const platform::json::JsonError&) {
    }
    return 0;
}
