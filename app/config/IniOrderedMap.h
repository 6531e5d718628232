#pragma once
// The name-to-entry table of INI documents and sections: matched by the
// owner's comparer, enumerated in the order of first addition. Replacing an
// entry keeps its first spelling and its place; removing one closes the gap.

#include "app/config/IStringComparer.h"
#include "core/runtime/Exceptions.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace app {

template <class T>
class IniOrderedMap {
public:
    using Entry = std::pair<std::string, T>;

    explicit IniOrderedMap(StringComparerPtr comparer)
        : _comparer(std::move(comparer)), _index(0, Hash{_comparer}, Equal{_comparer}) {}

    const StringComparerPtr& Comparer() const { return _comparer; }

    T* Find(std::string_view key) {
        const auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    const T* Find(std::string_view key) const { return const_cast<IniOrderedMap*>(this)->Find(key); }

    // Adds the entry unless the key is present; returns the entry under the key.
    std::pair<T*, bool> TryAdd(std::string_view key, T value) {
        if (T* existing = Find(key)) return {existing, false};
        _index.emplace(std::string(key), _entries.size());
        _entries.emplace_back(std::string(key), std::move(value));
        return {&_entries.back().second, true};
    }
    // core::ArgumentException when the key is present.
    T& Add(std::string_view key, T value) {
        auto [entry, added] = TryAdd(key, std::move(value));
        if (!added) throw core::ArgumentException("An item with the same key has already been added. Key: " + std::string(key));
        return *entry;
    }
    T& Set(std::string_view key, T value) {
        if (T* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        return *TryAdd(key, std::move(value)).first;
    }
    bool Remove(std::string_view key) {
        const auto it = _index.find(key);
        if (it == _index.end()) return false;
        const std::size_t removed = it->second;
        _index.erase(it);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(removed));
        for (auto& [name, position] : _index) {
            if (position > removed) --position;
        }
        return true;
    }
    void Clear() {
        _entries.clear();
        _index.clear();
    }
    std::size_t Size() const { return _entries.size(); }
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    struct Hash {
        using is_transparent = void;
        StringComparerPtr comparer;
        std::size_t operator()(std::string_view text) const { return comparer->GetHashCode(text); }
    };
    struct Equal {
        using is_transparent = void;
        StringComparerPtr comparer;
        bool operator()(std::string_view a, std::string_view b) const { return comparer->Equals(a, b); }
    };

    StringComparerPtr _comparer;
    std::vector<Entry> _entries;
    std::unordered_map<std::string, std::size_t, Hash, Equal> _index;
};

}  // namespace app
