// Scene documents: any text either reads or is refused with SceneDocumentError.

#include "FuzzSupport.h"

#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/detail/SceneDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    try {
        const auto document = platform::engine::detail::ParseDocument(fuzz::Text(data, size), "fuzz.json");
        FUZZ_CHECK(document.source == "fuzz.json");
    } catch (const platform::engine::SceneDocumentError&) {
    }
    return 0;
}
