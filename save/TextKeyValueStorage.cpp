#include "save/TextKeyValueStorage.h"

#include "core/logging/LogSystem.h"
#include "save/LegacySaveException.h"
#include "save/codecs/CodecExceptions.h"
#include "save/codecs/NumberText.h"
#include "save/legacy/LegacyValueText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// What the writer does with a byte: copies it as part of a run, escapes it,
// or checks the UTF-8 sequence it starts.
enum class ByteClass : unsigned char { Plain, Escape, Lead };

constexpr std::array<ByteClass, 256> MakeByteClasses() {
    std::array<ByteClass, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        if (c < 0x20 || c == '"' || c == '\\') {
            classes[c] = ByteClass::Escape;
        } else if (c >= 0x80) {
            classes[c] = ByteClass::Lead;
        } else {
            classes[c] = ByteClass::Plain;
        }
    }
    return classes;
}
constexpr std::array<ByteClass, 256> kByteClasses = MakeByteClasses();

// Eight bytes at a time: a high bit in each byte that is below 0x20, a quote,
// a backslash or at or above 0x80. The lowest one found is always exact
// (a borrow only travels upwards from a byte that is found itself).
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHigh = 0x8080808080808080ull;
inline std::uint64_t SpecialBytes(std::uint64_t v) {
    const std::uint64_t quote = v ^ (kOnes * '"');
    const std::uint64_t backslash = v ^ (kOnes * '\\');
    return (((v - kOnes * 0x20) | (quote - kOnes) | (backslash - kOnes)) & ~v & kHigh) | (v & kHigh);
}

// How many bytes from `at` on are Plain.
std::size_t PlainRun(std::string_view text, std::size_t at) {
    const std::size_t begin = at;
    while (at + 8 <= text.size()) {
        std::uint64_t v;
        std::memcpy(&v, text.data() + at, 8);
        if (const std::uint64_t special = SpecialBytes(v); special != 0) {
            return at + static_cast<std::size_t>(std::countr_zero(special) / 8) - begin;
        }
        at += 8;
    }
    while (at < text.size() && kByteClasses[static_cast<unsigned char>(text[at])] == ByteClass::Plain) ++at;
    return at - begin;
}

char* WriteEscape(char* out, unsigned char c) {
    char second = 0;
    switch (c) {
        case '"': second = '"'; break;
        case '\\': second = '\\'; break;
        case '\b': second = 'b'; break;
        case '\t': second = 't'; break;
        case '\n': second = 'n'; break;
        case '\f': second = 'f'; break;
        case '\r': second = 'r'; break;
        default: {
            constexpr char kHex[] = "0123456789abcdef";
            const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
            std::memcpy(out, escape, sizeof escape);
            return out + sizeof escape;
        }
    }
    out[0] = '\\';
    out[1] = second;
    return out + 2;
}

// The room WriteQuoted may use for `text`: six bytes for each (\u00XX), the
// quotes and the last eight-byte store.
constexpr std::size_t QuotedRoom(std::size_t size) { return 6 * size + 2 + 8; }

// Writes `text` between quotes at `out` (QuotedRoom(size) bytes free) and
// returns the end. The seven usual escapes are written as such; other
// control characters as \u00XX and bytes that are not UTF-8 as U+FFFD, so
// that the text always reads back as JSON. Plain bytes go eight at a time.
char* WriteQuoted(char* out, std::string_view text) {
    *out++ = '"';
    const char* in = text.data();
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        if (i + 8 <= size) {
            std::uint64_t v;
            std::memcpy(&v, in + i, 8);
            std::memcpy(out, in + i, 8);  // the plain ones among them stay
            const std::uint64_t special = SpecialBytes(v);
            if (special == 0) {
                out += 8;
                i += 8;
                continue;
            }
            const auto plain = static_cast<std::size_t>(std::countr_zero(special) / 8);
            out += plain;
            i += plain;
        }
        const auto c = static_cast<unsigned char>(in[i]);
        switch (kByteClasses[c]) {
            case ByteClass::Plain:
                *out++ = static_cast<char>(c);
                ++i;
                break;
            case ByteClass::Lead:
                if (const std::size_t length = Utf8SequenceLength(text, i); length != 0) {
                    std::memcpy(out, in + i, length);
                    out += length;
                    i += length;
                } else {
                    std::memcpy(out, kReplacement.data(), kReplacement.size());
                    out += kReplacement.size();
                    ++i;
                }
                break;
            case ByteClass::Escape:
                out = WriteEscape(out, c);
                ++i;
                break;
        }
    }
    *out++ = '"';
    return out;
}

// Appends to a buffer through a raw end, growing it ahead of each write.
class TextWriter {
public:
    explicit TextWriter(std::string& buffer) : _buffer(buffer) {}
    ~TextWriter() { _buffer.resize(_size); }

    void Literal(std::string_view text) {
        Room(text.size());
        std::memcpy(_buffer.data() + _size, text.data(), text.size());
        _size += text.size();
    }
    std::size_t Size() const { return _size; }
    void Quoted(std::string_view text) {
        Room(QuotedRoom(text.size()));
        char* begin = _buffer.data() + _size;
        _size += static_cast<std::size_t>(WriteQuoted(begin, text) - begin);
    }

private:
    void Room(std::size_t bytes) {
        const std::size_t need = _size + bytes;
        if (need <= _buffer.size()) return;
        if (need > _buffer.capacity()) _buffer.reserve(std::max(need, 2 * _buffer.capacity()));
        _buffer.resize(need);
    }

    std::string& _buffer;
    std::size_t _size = 0;  // the bytes written; the buffer may hold more room
};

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
    Changed();
    if (it == Storage.end()) {
        Storage.emplace(std::string(key), std::move(text));
        return;
    }
    if (it->second != text) LogChange(key);
    it->second = std::move(text);
}

void TextKeyValueStorage::Erase(std::string_view key) {
    auto it = Storage.find(key);
    if (it == Storage.end()) return;
    Storage.erase(it);
    Changed();
}

void TextKeyValueStorage::SetRaw(std::string_view key, const nrbf::Value& value) {
    try {
        RequireTextKey(key);
        std::string text = Repaired(LegacyValueText(value, _codec.Culture()));
        Changed();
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

// The form every profile is written in: one JSON object whose members are
// all strings. Read by hand, straight into the map; anything else (other
// members, a flaw of any kind) makes Read give up, and the full reader then
// decides, so both accept and produce exactly the same.
class PlainObjectReader {
public:
    explicit PlainObjectReader(std::string_view text) : _text(text) {}

    bool Read(TextKeyValueStorage::Map& members) {
        SkipSpace();
        if (!Take('{')) return false;
        SkipSpace();
        if (!Take('}')) {
            std::string key;
            std::string value;
            for (;;) {
                if (!ReadString(key)) return false;
                SkipSpace();
                if (!Take(':')) return false;
                SkipSpace();
                if (!ReadString(value)) return false;
                // Written in key order, so a member mostly goes at the end.
                if (members.empty() || std::prev(members.end())->first < key) {
                    members.emplace_hint(members.end(), std::move(key), std::move(value));
                } else {
                    members.insert_or_assign(std::move(key), std::move(value));
                }
                SkipSpace();
                if (Take(',')) {
                    SkipSpace();
                    continue;
                }
                if (Take('}')) break;
                return false;
            }
        }
        SkipSpace();
        return _at == _text.size();
    }

private:
    void SkipSpace() {
        // Every member is indented by eight blanks.
        constexpr std::uint64_t kEightBlanks = kOnes * ' ';
        while (_at < _text.size()) {
            const char c = _text[_at];
            if (c == ' ' && _at + 8 <= _text.size()) {
                std::uint64_t v;
                std::memcpy(&v, _text.data() + _at, 8);
                if (v == kEightBlanks) {
                    _at += 8;
                    continue;
                }
            }
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
            ++_at;
        }
    }
    bool Take(char c) {
        if (_at >= _text.size() || _text[_at] != c) return false;
        ++_at;
        return true;
    }
    int Hex4() {
        if (_at + 4 > _text.size()) return -1;
        int value = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = _text[_at++];
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            if (digit < 0) return -1;
            value = value * 16 + digit;
        }
        return value;
    }
    static char* WriteUtf8(char* out, std::uint32_t code) {
        if (code < 0x80) {
            *out++ = static_cast<char>(code);
        } else if (code < 0x800) {
            *out++ = static_cast<char>(0xC0 | (code >> 6));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            *out++ = static_cast<char>(0xE0 | (code >> 12));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | (code >> 18));
            *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        }
        return out;
    }
    // The escape after a backslash, unescaped at `out`; nullptr when it is none.
    char* Escape(char* out) {
        if (_at >= _text.size()) return nullptr;
        switch (_text[_at++]) {
            case '"': *out = '"'; return out + 1;
            case '\\': *out = '\\'; return out + 1;
            case '/': *out = '/'; return out + 1;
            case 'b': *out = '\b'; return out + 1;
            case 'f': *out = '\f'; return out + 1;
            case 'n': *out = '\n'; return out + 1;
            case 'r': *out = '\r'; return out + 1;
            case 't': *out = '\t'; return out + 1;
            case 'u': break;
            default: return nullptr;
        }
        const int high = Hex4();
        if (high < 0 || (high >= 0xDC00 && high <= 0xDFFF)) return nullptr;
        if (high < 0xD800 || high > 0xDBFF) return WriteUtf8(out, static_cast<std::uint32_t>(high));
        if (!Take('\\') || !Take('u')) return nullptr;
        const int low = Hex4();
        if (low < 0xDC00 || low > 0xDFFF) return nullptr;
        return WriteUtf8(out, 0x10000u + ((static_cast<std::uint32_t>(high) - 0xD800u) << 10) +
                                  (static_cast<std::uint32_t>(low) - 0xDC00u));
    }
    // A string at the position into `out`, which is allocated once, at its
    // size: a string without escapes is copied straight from the text, one
    // with escapes is unescaped into a buffer first (no longer than the rest
    // of the text: no escape is shorter than what it stands for).
    bool ReadString(std::string& out) {
        if (!Take('"')) return false;
        StringScan scan{_at, _at, nullptr};
        std::size_t at = _at;
#if defined(__SSE2__)
        // Sixteen bytes at a time, and every special byte of a block from
        // its mask: a record's escaped quotes come every few bytes, and
        // finding each from a fresh load would wait on the one before.
        const __m128i space = _mm_set1_epi8(0x20);
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        while (at + 16 <= _text.size()) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(_text.data() + at));
            // As signed bytes, those below 0x20 and those at or above 0x80
            // are exactly the ones below 0x20.
            auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
                _mm_cmplt_epi8(v, space), _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)))));
            std::size_t next = at + 16;
            while (mask != 0) {
                const std::size_t after = Special(scan, at + static_cast<std::size_t>(std::countr_zero(mask)));
                if (after == kFailed) return false;
                if (after == kClosed) return Close(scan, out);
                if (after >= next) {
                    next = after;
                    break;
                }
                mask &= ~0u << (after - at);
            }
            at = next;
        }
#endif
        for (;;) {
            at += PlainRun(_text, at);
            if (at >= _text.size()) return false;
            at = Special(scan, at);
            if (at == kFailed) return false;
            if (at == kClosed) return Close(scan, out);
        }
    }

    // A string being read: the plain bytes from `run` are not copied yet;
    // `written` is the end of the unescaped text once there was an escape.
    struct StringScan {
        std::size_t begin;
        std::size_t run;
        char* written;
    };
    static constexpr std::size_t kFailed = ~std::size_t{0};
    static constexpr std::size_t kClosed = kFailed - 1;

    // The special byte at `at` (a quote, a backslash, a control byte or a
    // UTF-8 lead): the position after it and what it took, kClosed for the
    // closing quote (at `_at`), kFailed for a flaw.
    std::size_t Special(StringScan& scan, std::size_t at) {
        const auto c = static_cast<unsigned char>(_text[at]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(_text, at);
            return length == 0 ? kFailed : at + length;
        }
        if (c < 0x20) return kFailed;
        if (scan.written == nullptr) {
            if (c == '"') {
                _at = at;
                return kClosed;
            }
            if (_buffer.size() < _text.size()) _buffer.resize(_text.size());
            scan.written = _buffer.data();
        }
        std::memcpy(scan.written, _text.data() + scan.run, at - scan.run);
        scan.written += at - scan.run;
        if (c == '"') {
            _at = at;
            return kClosed;
        }
        // Records are JSON inside the string: an escaped quote is the common case.
        if (at + 1 < _text.size() && _text[at + 1] == '"') {
            *scan.written++ = '"';
            scan.run = at + 2;
            return scan.run;
        }
        _at = at + 1;
        scan.written = Escape(scan.written);
        if (scan.written == nullptr) return kFailed;
        scan.run = _at;
        return _at;
    }
    // The string closed by the quote at `_at`, into `out`.
    bool Close(const StringScan& scan, std::string& out) {
        if (scan.written == nullptr) {
            out.assign(_text.data() + scan.begin, _at - scan.begin);
        } else {
            out.assign(_buffer.data(), static_cast<std::size_t>(scan.written - _buffer.data()));
        }
        ++_at;
        return true;
    }

    std::string_view _text;
    std::size_t _at = 0;
    // Unescaped strings: kept between reads (main thread only, like the
    // containers), grown to the longest text read.
    static inline std::string _buffer;
};

}  // namespace

void TextKeyValueStorage::LoadJSON(std::string_view json) {
    {
        Map members;
        if (PlainObjectReader(json).Read(members)) {
            Storage = std::move(members);
            Changed();
            return;
        }
    }
    MemberReader reader(_codec.Culture());
    bool complete = nlohmann::json::sax_parse(json.begin(), json.end(), &reader);
    if (!complete || !reader.TopIsObject) throw DecodeException("The save container is not a JSON object");
    Storage = std::move(reader.Members);
    Changed();
}

const std::string& TextKeyValueStorage::GetJSON() {
    // A save changes few values: an entry whose key and value are those of
    // the last text takes its written form from there instead of escaping
    // it again (records are JSON inside the string, quotes and all).
    std::swap(_previousText, _stringBuilder);
    _nextRaw.clear();
    _nextWritten.clear();
    std::size_t last = 0;
    {
        TextWriter out(_stringBuilder);
        out.Literal("{");
        bool first = true;
        for (const auto& entryInStorage : Storage) {
            // Named references: clang 14 cannot capture structured bindings.
            const std::string& key = entryInStorage.first;
            const std::string& value = entryInStorage.second;
            out.Literal(first ? std::string_view("\n        ") : std::string_view(",\n        "));
            first = false;
            const std::string_view previousKey = [&] {
                while (last < _written.size()) {
                    const WrittenEntry& entry = _written[last];
                    const std::string_view stored(_writtenRaw.data() + entry.Raw, entry.KeySize);
                    if (stored >= key) return stored;
                    ++last;
                }
                return std::string_view();
            }();
            const std::size_t begin = out.Size();
            const WrittenEntry* reused = nullptr;
            if (last < _written.size() && previousKey == key) {
                const WrittenEntry& entry = _written[last];
                const std::string_view stored(_writtenRaw.data() + entry.Raw + entry.KeySize, entry.ValueSize);
                if (stored == value) reused = &entry;
            }
            if (reused != nullptr) {
                out.Literal(std::string_view(_previousText).substr(reused->Text, reused->TextSize));
            } else {
                out.Quoted(key);
                out.Literal(" : ");
                out.Quoted(value);
            }
            _nextWritten.push_back({_nextRaw.size(), key.size(), value.size(), begin, out.Size() - begin});
            _nextRaw += key;
            _nextRaw += value;
        }
        out.Literal("\n    }");
    }
    std::swap(_written, _nextWritten);
    std::swap(_writtenRaw, _nextRaw);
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
