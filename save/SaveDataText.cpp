/*
 * Parses a profile text into an ordered JSON document and writes it back on one line. Both public
 * functions go through ReadObject, which turns a parse failure or a non-object into
 * DecodeException, and then Write, so they differ only in the key repair between the two.
 */
#include "save/SaveDataText.h"

#include "save/codecs/CodecExceptions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace save {

namespace {

nlohmann::ordered_json ReadObject(std::string_view profileJson) {
    auto document = nlohmann::ordered_json::parse(profileJson, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw DecodeException("The save data is not a JSON object");
    }
    return document;
}

std::string Write(const nlohmann::ordered_json& document) {
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::string CompactSaveText(std::string_view profileJson) { return Write(ReadObject(profileJson)); }

std::string ValidatedSaveText(std::string_view profileJson) {
    nlohmann::ordered_json document = ReadObject(profileJson);
    // The dotted keys are gathered first, because erasing members during the walk would invalidate
    // its iterators.
    std::vector<std::string> dotted;
    for (const auto& member : document.items()) {
        if (member.key().find('.') != std::string::npos) dotted.push_back(member.key());
    }
    for (const auto& key : dotted) {
        nlohmann::ordered_json value = std::move(document[key]);
        document.erase(key);
        std::string repaired = key;
        std::replace(repaired.begin(), repaired.end(), '.', '_');
        // With "a.b.c" and then "a.b_c" present, the first takes "a_b_c" and the second is
        // dropped.
        if (!document.contains(repaired)) document[repaired] = std::move(value);
    }
    return Write(document);
}

}  // namespace save
