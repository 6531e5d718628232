// The legacy reader: the bytes of an earlier release's binary container
// (given Base64 as it is stored) read as a table or are refused with
// LegacySaveException; the table migrated into a profile writes JSON that
// reads back equal, key for key.

#include "FuzzSupport.h"

#include "save/LegacySaveException.h"
#include "save/TextKeyValueStorage.h"
#include "save/legacy/LegacyProfileReader.h"

#include <string>

namespace {

std::string Base64(std::string_view bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 2]);
        out += kDigits[group >> 18 & 63];
        out += kDigits[group >> 12 & 63];
        out += i + 1 < bytes.size() ? kDigits[group >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    save::Hashtable table;
    try {
        table = save::ReadLegacyTable(Base64(fuzz::Text(data, size)));
    } catch (const save::LegacySaveException&) {
        return 0;
    }
    save::TextKeyValueStorage storage(save::NumberCulture::Invariant());
    try {
        storage.LoadHashtable(table);
    } catch (const save::LegacySaveException&) {
    }
    const std::string written = storage.GetJSON();
    save::TextKeyValueStorage copy(save::NumberCulture::Invariant());
    copy.LoadJSON(written);
    FUZZ_CHECK(copy.Storage == storage.Storage);
    return 0;
}
