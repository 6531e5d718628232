// The profile's JSON form (TextKeyValueStorage, PrefsTextSaveStorage): a text
// reads or is refused with DecodeException leaving the map as it was; a
// written profile reads back equal, key for key, and writes the same text.

#include "FuzzSupport.h"

#include "save/PrefsTextSaveStorage.h"
#include "save/TextKeyValueStorage.h"
#include "save/codecs/CodecExceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string_view text = fuzz::Text(data, size);
    save::TextKeyValueStorage storage(save::NumberCulture::Invariant());
    storage.SetText("kept", "1");
    try {
        storage.LoadJSON(text);
    } catch (const save::DecodeException&) {
        FUZZ_CHECK(storage.Storage == (save::TextKeyValueStorage::Map{{"kept", "1"}}));
        return 0;
    }
    const std::string written = storage.GetJSON();
    save::TextKeyValueStorage copy(save::NumberCulture::Invariant());
    copy.LoadJSON(written);
    FUZZ_CHECK(copy.Storage == storage.Storage);
    FUZZ_CHECK(copy.GetJSON() == written);

    save::PrefsTextSaveStorage profile(save::NumberCulture::Invariant());
    profile.LoadFromJSON(text);
    const std::string profileText = profile.GetJson();
    save::PrefsTextSaveStorage reread(save::NumberCulture::Invariant());
    reread.LoadFromJSON(profileText);
    FUZZ_CHECK(reread.Data.Storage == profile.Data.Storage);
    return 0;
}
