// Version texts: a text reads as a Version or is refused with
// core::FormatException; a Version's text reads back as the same Version.
// Comparison of two texts (split at the first newline) is antisymmetric.

#include "FuzzSupport.h"

#include "app/version/Version.h"
#include "core/runtime/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string_view text = fuzz::Text(data, size);
    try {
        const app::Version version(text);
        FUZZ_CHECK(app::Version(version.Result()) == version);
        FUZZ_CHECK(app::Version::Compare(version, version, 4) == 0);
    } catch (const core::FormatException&) {
    }
    const std::size_t split = text.find('\n');
    if (split != std::string_view::npos) {
        const std::string_view a = text.substr(0, split);
        const std::string_view b = text.substr(split + 1);
        for (int digits : {0, 3, 4, 9}) {
            FUZZ_CHECK(app::Version::Compare(a, b, digits) == -app::Version::Compare(b, a, digits));
        }
        FUZZ_CHECK(app::Version::Compare(a, a, 4) == 0);
    }
    return 0;
}
