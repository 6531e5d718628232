// The cloud save texts (CompactSaveText, ValidatedSaveText): a text is
// refused only with DecodeException; each form written once is already its
// own form, and the profile reads it.

#include "FuzzSupport.h"

#include "save/SaveDataText.h"
#include "save/TextKeyValueStorage.h"
#include "save/codecs/CodecExceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string_view text = fuzz::Text(data, size);
    std::string compact;
    try {
        compact = save::CompactSaveText(text);
    } catch (const save::DecodeException&) {
        return 0;
    }
    FUZZ_CHECK(save::CompactSaveText(compact) == compact);
    const std::string validated = save::ValidatedSaveText(text);
    FUZZ_CHECK(save::ValidatedSaveText(validated) == validated);
    FUZZ_CHECK(save::ValidatedSaveText(compact) == validated);
    save::TextKeyValueStorage storage(save::NumberCulture::Invariant());
    storage.LoadJSON(validated);
    return 0;
}
