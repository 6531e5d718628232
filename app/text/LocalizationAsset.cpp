/*
 * Reads one language file into two parallel lists. The text is parsed twice: first for errors and
 * the top-level type, then with a callback that watches for repeated keys. A failed check throws,
 * so no half-filled asset is returned.
 */
#include "app/text/LocalizationAsset.h"

#include "platform/json/Json.h"

#include <fstream>
#include <iterator>
#include <unordered_set>

namespace app {

LocalizationAsset LocalizationAsset::LoadFile(const std::filesystem::path& file) {
    const std::string source = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) throw platform::json::JsonError(source + ": cannot open file");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw platform::json::JsonError(source + ": cannot read file");

    // Validates with the positioned messages first; the ordered read keeps the
    // file's key order and sees every key, repeated ones included.
    if (!platform::json::Parse(text, source).is_object()) {
        throw platform::json::JsonError(source + ": expected an object of text keys to texts");
    }
    std::unordered_set<std::string> seen;
    const auto onEvent = [&](int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json& parsed) {
        // Depth 1 means the keys of the outer object. For {"a": "1", "a": "2"} the second insert
        // reports false and the load fails; the finished table could not show the repeat, since it
        // holds each key once.
        if (depth == 1 && event == nlohmann::ordered_json::parse_event_t::key) {
            const auto& key = parsed.get_ref<const std::string&>();
            if (!seen.insert(key).second) throw platform::json::JsonError(source + ": key \"" + key + "\" appears twice");
        }
        // True keeps the parsed element; false would drop it from the table.
        return true;
    };
    const nlohmann::ordered_json table = nlohmann::ordered_json::parse(text, onEvent);

    LocalizationAsset asset;
    asset.Id = file.stem().string();
    asset.Keys.reserve(table.size());
    asset.Values.reserve(table.size());
    for (const auto& [key, value] : table.items()) {
        if (!value.is_string()) throw platform::json::JsonError(source + ": field \"" + key + "\": expected text");
        asset.Keys.push_back(key);
        asset.Values.push_back(value.get<std::string>());
    }
    return asset;
}

}  // namespace app
