#include "save/TextKeyValueStorage.h"

#include "core/logging/LogSystem.h"
#include "save/LegacySaveException.h"
#include "save/codecs/CodecExceptions.h"
#include "save/codecs/NumberText.h"
#include "save/legacy/LegacyValueText.h"

#include <nlohmann/json.hpp>

namespace save {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed UTF-8 sequence at `text[i]`, 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

// Writes `text` between quotes. The seven usual escapes are written as such;
// other control characters as \u00XX and bytes that are not UTF-8 as U+FFFD,
// so that the text always reads back as JSON.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            std::size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                out += kReplacement;
                ++i;
            } else {
                out.append(text, i, length);
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c < 0x20) {
                    constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

// A key is written as it is or not at all: replacing its bytes could make it
// another key of the map (a real U+FFFD key) that reading back would overwrite.
void RequireTextKey(std::string_view key) {
    for (std::size_t i = 0; i < key.size();) {
        if (static_cast<unsigned char>(key[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(key, i);
        if (length == 0) throw EncodeException("A save key that is not UTF-8 text cannot be stored");
        i += length;
    }
}

// Bytes that are not UTF-8 become U+FFFD as the JSON form writes them, so
// the map holds what reads back.
std::string Repaired(std::string text) {
    std::string repaired;
    bool changed = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = static_cast<unsigned char>(text[i]) < 0x80 ? 1 : Utf8SequenceLength(text, i);
        if (length == 0) {
            if (!changed) repaired.assign(text, 0, i);
            changed = true;
            repaired += kReplacement;
            ++i;
            continue;
        }
        if (changed) repaired.append(text, i, length);
        i += length;
    }
    return changed ? repaired : text;
}

}  // namespace

TextKeyValueStorage::TextKeyValueStorage() : TextKeyValueStorage(NumberCulture::Current()) {}

TextKeyValueStorage::TextKeyValueStorage(NumberCulture culture) : _codec(std::move(culture)) {}

bool TextKeyValueStorage::Exists(std::string_view key) const { return Storage.find(key) != Storage.end(); }

const std::string* TextKeyValueStorage::Find(std::string_view key) const {
    auto it = Storage.find(key);
    return it == Storage.end() ? nullptr : &it->second;
}

void TextKeyValueStorage::SetText(std::string_view key, std::string text) {
    RequireTextKey(key);
    text = Repaired(std::move(text));
    auto it = Storage.find(key);
    if (it == Storage.end()) {
        Storage.emplace(std::string(key), std::move(text));
        return;
    }
    if (it->second != text) LogChange(key);
    it->second = std::move(text);
}

void TextKeyValueStorage::Erase(std::string_view key) {
    auto it = Storage.find(key);
    if (it != Storage.end()) Storage.erase(it);
}

void TextKeyValueStorage::SetRaw(std::string_view key, const nrbf::Value& value) {
    try {
        RequireTextKey(key);
        std::string text = Repaired(LegacyValueText(value, _codec.Culture()));
        auto it = Storage.find(key);
        if (it == Storage.end()) {
            Storage.emplace(std::string(key), std::move(text));
        } else {
            it->second = std::move(text);
        }
    } catch (const std::exception& error) {
        // No stack trace is available here; the line keeps its place empty.
        core::LogSystem::Error(std::string("Exception during save migration: ") + error.what() + "\n" + "\nKEY: " +
                               std::string(key));
    }
}

void TextKeyValueStorage::LoadHashtable(const Hashtable& table) {
    for (const auto& entry : table.Entries) {
        const auto* key = std::get_if<std::string>(&entry.Key);
        if (!key) throw LegacySaveException("Legacy save table: a key that is not a text");
        SetRaw(*key, entry.Value);
    }
}

namespace {

// Reads a JSON object's members straight into a map, without building the
// document: member strings as they are, other scalars as their texts, nested
// objects and arrays as empty texts. Anything but an object at the top fails.
class MemberReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit MemberReader(const NumberCulture& culture) : _culture(culture) {}

    TextKeyValueStorage::Map Members;
    bool TopIsObject = false;

    bool null() override { return Scalar("null"); }
    // A JSON boolean is given the flag codec's text, so it reads back as the boolean it is.
    bool boolean(bool value) override { return Scalar(value ? "1" : "0"); }
    bool number_integer(number_integer_t value) override { return Scalar(number_text::FormatInteger(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(number_text::FormatUnsigned(value)); }
    bool number_float(number_float_t value, const string_t&) override {
        return Scalar(number_text::FormatDouble(value, _culture));
    }
    bool string(string_t& value) override { return Scalar(std::move(value)); }
    bool binary(binary_t&) override { return Scalar(""); }
    bool start_object(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        if (_depth == 1) _key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool Scalar(std::string text) {
        if (_depth == 0) return false;  // a bare value is no container
        if (_depth == 1) Members.insert_or_assign(std::move(_key), std::move(text));
        return true;
    }
    bool Open(bool object) {
        if (_depth == 0) {
            if (!object) return false;
            TopIsObject = true;
        } else if (_depth == 1) {
            Members.insert_or_assign(std::move(_key), std::string());
        }
        ++_depth;
        return true;
    }
    bool Close() {
        --_depth;
        return true;
    }

    const NumberCulture& _culture;
    int _depth = 0;
    std::string _key;
};

}  // namespace

void TextKeyValueStorage::LoadJSON(std::string_view json) {
    MemberReader reader(_codec.Culture());
    bool complete = nlohmann::json::sax_parse(json.begin(), json.end(), &reader);
    if (!complete || !reader.TopIsObject) throw DecodeException("The save container is not a JSON object");
    Storage = std::move(reader.Members);
}

const std::string& TextKeyValueStorage::GetJSON() {
    _stringBuilder.clear();
    _stringBuilder += '{';
    bool first = true;
    for (const auto& [key, value] : Storage) {
        if (!first) _stringBuilder += ',';
        first = false;
        _stringBuilder += "\n        ";
        AppendQuoted(_stringBuilder, key);
        _stringBuilder += " : ";
        AppendQuoted(_stringBuilder, value);
    }
    _stringBuilder += "\n    }";
    return _stringBuilder;
}

void TextKeyValueStorage::LogChange(std::string_view key) {
    if (_dirtyFields.find(key) == _dirtyFields.end()) _dirtyFields.emplace(key);
}

const TextKeyValueStorage::Map& TextKeyValueStorage::GetChangelog() {
    _changelog.clear();
    for (const auto& key : _dirtyFields) {
        auto it = Storage.find(key);
        if (it != Storage.end()) _changelog.emplace(key, it->second);
    }
    return _changelog;
}

void TextKeyValueStorage::FlushChangelog() { _dirtyFields.clear(); }

}  // namespace save
