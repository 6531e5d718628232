/*
 * Leaves decoding to core::Base64Helper, rethrows its FormatException as LegacySaveException with
 * the message kept, and returns the result as unsigned bytes.
 */
#include "save/legacy/Base64.h"

#include "core/text/Base64Helper.h"
#include "core/runtime/Exceptions.h"
#include "save/LegacySaveException.h"

#include <string>

namespace save {

std::vector<std::uint8_t> Base64Decode(std::string_view text) {
    std::string bytes;
    try {
        bytes = core::Base64Helper::Base64Decode(text);
    } catch (const core::FormatException& error) {
        throw LegacySaveException(std::string("Invalid Base64 text: ") + error.what());
    }
    return {bytes.begin(), bytes.end()};
}

}  // namespace save
