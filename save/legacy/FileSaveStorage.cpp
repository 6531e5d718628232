/*
 * Implements the by-key operations as linear scans over the table's entries. Has, Store and Remove
 * share KeyIs for matching, so they agree on what counts as the same key.
 */
#include "save/legacy/FileSaveStorage.h"

#include <algorithm>

namespace save {

namespace {
// A key that holds no string never matches, whatever its value.
bool KeyIs(const nrbf::Value& key, std::string_view text) {
    const auto* keyText = std::get_if<std::string>(&key);
    return keyText && *keyText == text;
}
}  // namespace

// The first match wins. The pointer refers into Data, so it must not be kept past a Remove of that
// key.
const nrbf::Value* FileSaveStorage::Find(std::string_view key) const {
    for (const auto& entry : Data.Entries) {
        if (KeyIs(entry.Key, key)) return &entry.Value;
    }
    return nullptr;
}

bool FileSaveStorage::Has(std::string_view key) const { return Find(key) != nullptr; }

void FileSaveStorage::Store(std::string_view key, nrbf::Value value) {
    for (auto& entry : Data.Entries) {
        if (KeyIs(entry.Key, key)) {
            entry.Value = std::move(value);
            return;
        }
    }
    // A new key goes to the end; a replaced one keeps its place.
    Data.Entries.push_back({std::string(key), std::move(value)});
}

void FileSaveStorage::Remove(std::string_view key) {
    // Erases every entry with the key; an absent key changes nothing.
    std::erase_if(Data.Entries, [&](const HashtableEntry& entry) { return KeyIs(entry.Key, key); });
}

void FileSaveStorage::GetChangelog() const { throw core::NotImplementedException("The legacy profile has no change log"); }
void FileSaveStorage::FlushChangelog() const { throw core::NotImplementedException("The legacy profile has no change log"); }
void FileSaveStorage::GetJson() const { throw core::NotImplementedException("The legacy profile has no JSON text"); }

}  // namespace save
