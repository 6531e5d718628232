#pragma once
// One save container's content: a flat map of key text to value text, its
// JSON text form and its change log.
//
// Protocol: typed writes (Set) encode through the map's own CodecGroup and
// record a key in the change log only when an existing text changes; raw
// writes (SetRaw, LoadHashtable) are for migrating legacy containers and
// leave the log alone. LoadJSON replaces the whole map, or fails and leaves it
// as it was. GetJSON and GetChangelog reuse one buffer and one map per
// container; GetJSON keeps each entry's written form for the next call,
// which copies it when the entry is unchanged. Keys are used as given: repairing keys is the profile's business
// (SaveStorageTextBackend). Main thread only.

#include "save/NumberCulture.h"
#include "save/codecs/CodecGroup.h"
#include "save/legacy/Hashtable.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace save {

class TextKeyValueStorage {
public:
    using Map = std::map<std::string, std::string, std::less<>>;

    TextKeyValueStorage();
    explicit TextKeyValueStorage(NumberCulture culture);

    // The key text to value text map; each key at most once.
    Map Storage;

    bool Exists(std::string_view key) const;
    const std::string* Find(std::string_view key) const;

    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        const std::string* text = Find(key);
        if (!text) return defaultValue;
        auto value = _codec.template Decode<T>(*text);
        if (!value) return defaultValue;
        return std::move(*value);
    }

    // An absent text (an empty optional) removes the key: the JSON form has no
    // place for a key without a text.
    template <class T>
    void Set(std::string_view key, const T& value) {
        if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            if (!value) {
                Erase(key);
                return;
            }
        }
        SetText(key, _codec.Encode(value));
    }

    // Stores an already-encoded text, with the change-log rule of Set. Bytes
    // of the text that are not UTF-8 are stored as U+FFFD, as GetJSON writes
    // them; a key that is not UTF-8 throws EncodeException (no replacement
    // could tell it from another key), so GetJSON reads back key for key.
    void SetText(std::string_view key, std::string text);
    // Removes the key; the change log does not record removals.
    void Erase(std::string_view key);

    // Migration: the value's text by its run-time type (LegacyValueText), stored
    // without the change log. A value that cannot be encoded, or a key that is
    // not UTF-8, is logged and skipped.
    void SetRaw(std::string_view key, const nrbf::Value& value);
    // SetRaw of every entry in the table's order. A key that is not a text
    // fails the whole load (LegacySaveException); entries before it stay.
    void LoadHashtable(const Hashtable& table);

    // Replaces the map by the members of a JSON object. Text that is not a JSON
    // object throws DecodeException and leaves the map as it was.
    void LoadJSON(std::string_view json);
    // The whole map as indented JSON text.
    const std::string& GetJSON();

    void LogChange(std::string_view key);
    // The changed keys with their present texts (one map, refilled per call).
    const Map& GetChangelog();
    void FlushChangelog();

    const CodecGroup& Codec() const { return _codec; }

    // Changes with every write through the operations above (no two maps
    // share a value), so a reader may keep what it decoded while it stands.
    std::uint64_t Revision() const { return _revision.value; }

private:
    // A fresh value when made, copied or assigned, and at every change.
    struct Stamp {
        static inline std::uint64_t last = 0;
        std::uint64_t value = ++last;
        Stamp() = default;
        Stamp(const Stamp&) : value(++last) {}
        Stamp& operator=(const Stamp&) {
            value = ++last;
            return *this;
        }
    };
    void Changed() { _revision = Stamp(); }

    Stamp _revision;
    CodecGroup _codec;
    std::set<std::string, std::less<>> _dirtyFields;
    Map _changelog;
    std::string _stringBuilder;

    // What the last GetJSON wrote, per entry in key order: its key and value
    // (back to back in _writtenRaw) and where its written form lies in
    // _previousText once the next call begins.
    struct WrittenEntry {
        std::size_t Raw;
        std::size_t KeySize;
        std::size_t ValueSize;
        std::size_t Text;
        std::size_t TextSize;
    };
    std::vector<WrittenEntry> _written;
    std::string _writtenRaw;
    std::string _previousText;
    std::vector<WrittenEntry> _nextWritten;
    std::string _nextRaw;
};

}  // namespace save
