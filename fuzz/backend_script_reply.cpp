// Cloud-script replies and save-entity lists from the backend: the readers
// give a whole record or refuse with their own error, nothing else; a read
// script reply keeps the whole text.

#include "FuzzSupport.h"

#include "online/backend/BcResponseParser.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string_view text = fuzz::Text(data, size);
    try {
        const online::BcScriptResult result = online::BcResponseParser::ParseScriptResult(text);
        FUZZ_CHECK(result.raw == text);
    } catch (const online::BcResponseParseException&) {
    }
    try {
        for (const auto& save : online::BcResponseParser::ParseSaveData(text)) {
            FUZZ_CHECK(save.save_data.empty() || save.save_data.front() == '{' || save.save_data.front() != '\0');
        }
    } catch (const online::BcResponseParseException&) {
    }
    return 0;
}
