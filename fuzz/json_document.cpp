// JSON documents (platform::json::Parse, TryParse) and the typed serializer
// that reads server replies. Parse and TryParse agree; a document written and
// read again is the same value; a reply read, written and read again writes
// the same text.

#include "FuzzSupport.h"

#include "core/json/TypedJsonSerializer.h"
#include "platform/json/Json.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fuzz_reply {

enum class Kind : std::uint8_t { None = 0, Coins = 1, Lives = 2 };

struct Item {
    std::string Id;
    std::int64_t Amount = 0;
    Kind Type = Kind::None;
};
struct Reply {
    int Version = 0;
    unsigned Count = 0;
    float Ratio = 0;
    double Total = 0;
    bool Ok = false;
    std::optional<int> Level;
    core::DateTime At{};
    std::vector<Item> Items;
    std::map<std::string, int> Scores;
    std::map<std::int16_t, std::string> Names;
};
CORE_TYPED_JSON_RECORD(Item, Id, Amount, Type)
CORE_TYPED_JSON_RECORD(Reply, Version, Count, Ratio, Total, Ok, Level, At, Items, Scores, Names)

}  // namespace fuzz_reply

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string_view text = fuzz::Text(data, size);
    const std::optional<platform::json::Json> tried = platform::json::TryParse(text);
    platform::json::Json parsed;
    try {
        parsed = platform::json::Parse(text, "fuzz");
    } catch (const platform::json::JsonError&) {
        FUZZ_CHECK(!tried.has_value());
        return 0;
    }
    FUZZ_CHECK(tried.has_value() && *tried == parsed);
    const std::string written = platform::json::Dump(parsed);
    FUZZ_CHECK(platform::json::Parse(written, "written") == parsed);
    FUZZ_CHECK(platform::json::Dump(platform::json::Parse(platform::json::DumpPretty(parsed), "pretty")) == written);

    const core::TypedJsonSerializer serializer;
    std::string first;
    try {
        first = serializer.ToJson(serializer.ToObject<fuzz_reply::Reply>(text, false), false);
    } catch (const platform::json::JsonError&) {
        return 0;
    }
    // What was written must read (no catch here) and write the same again.
    FUZZ_CHECK(serializer.ToJson(serializer.ToObject<fuzz_reply::Reply>(first, false), false) == first);
    return 0;
}
