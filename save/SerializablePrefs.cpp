/*
 * Converts the export record to bytes and back. FromBytes tries JSON first and turns to the binary
 * reader only when FromJsonText gives nothing; TextsOf then pulls each array out of the decoded
 * root. An exception while decoding the binary form ends in an empty record and does not reach the
 * caller.
 */
#include "save/SerializablePrefs.h"

#include "save/legacy/NrbfReader.h"

#include <nlohmann/json.hpp>

namespace save {

namespace {

// The texts of a string array member; nothing when the member is no such array.
std::optional<std::vector<std::string>> TextsOf(const nrbf::ClassObject& record, std::string_view member) {
    const nrbf::Value* value = record.Member(member);
    // An absent or null member counts as an empty array; nullopt is kept for a member of the wrong
    // shape.
    if (value == nullptr) return std::vector<std::string>{};
    if (std::holds_alternative<nrbf::Null>(*value)) return std::vector<std::string>{};
    const auto* array = std::get_if<const nrbf::ArrayObject*>(value);
    if (array == nullptr) return std::nullopt;
    std::vector<std::string> texts;
    texts.reserve((*array)->Elements.size());
    for (const auto& element : (*array)->Elements) {
        if (const auto* text = std::get_if<std::string>(&element)) {
            texts.push_back(*text);
        } else if (std::holds_alternative<nrbf::Null>(element)) {
            // A null element keeps its place as an empty text; skipping it would shift the later
            // ones and pair keys with the wrong values.
            texts.emplace_back();
        } else {
            return std::nullopt;
        }
    }
    return texts;
}

std::optional<SerializablePrefs> FromJsonText(std::span<const std::uint8_t> bytes) {
    auto document = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    SerializablePrefs prefs;
    try {
        // An absent or null member leaves its array empty, so the text {} gives an empty record
        // here and the binary reader is not tried.
        if (auto keys = document.find("Keys"); keys != document.end() && !keys->is_null()) {
            prefs.Keys = keys->get<std::vector<std::string>>();
        }
        if (auto values = document.find("Values"); values != document.end() && !values->is_null()) {
            prefs.Values = values->get<std::vector<std::string>>();
        }
    } catch (const nlohmann::json::exception&) {
        // An element that is no string, as in {"Keys":[1]}, makes get throw; giving nothing lets
        // FromBytes try the binary form.
        return std::nullopt;
    }
    return prefs;
}

}  // namespace

void SerializablePrefs::AddValue(std::string_view key, std::string_view value) {
    // Both arrays grow together, so a key and its text share one index.
    Keys.emplace_back(key);
    Values.emplace_back(value);
}

std::vector<std::uint8_t> SerializablePrefs::AsBytes() const {
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["Keys"] = Keys;
    record["Values"] = Values;
    // With the replace handler, bytes that are not UTF-8 are written as U+FFFD; the default
    // handler would throw and lose the whole export.
    const std::string text = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return {text.begin(), text.end()};
}

std::optional<SerializablePrefs> SerializablePrefs::FromBytes(std::span<const std::uint8_t> bytes) {
    if (auto prefs = FromJsonText(bytes)) return prefs;
    try {
        nrbf::LegacyClassRegistry registry = nrbf::LegacyClassRegistry::Default();
        registry.AddRecord("SerializablePrefs");
        auto document = nrbf::NrbfReader(registry).Read(bytes);
        const auto* root = std::get_if<const nrbf::ClassObject*>(&document->Root());
        if (root == nullptr) return SerializablePrefs{};
        // A root of another class is reported as none, which the caller can tell from the empty
        // record given for undecodable bytes.
        if ((*root)->Class.StreamName != "SerializablePrefs") return std::nullopt;
        auto keys = TextsOf(**root, "Keys");
        auto values = TextsOf(**root, "Values");
        if (!keys || !values) return SerializablePrefs{};
        SerializablePrefs prefs;
        prefs.Keys = std::move(*keys);
        prefs.Values = std::move(*values);
        return prefs;
    } catch (const std::exception&) {
        return SerializablePrefs{};
    }
}

}  // namespace save
