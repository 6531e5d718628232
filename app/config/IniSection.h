#pragma once
// One INI section: keys to raw values, matched by the section's comparer
// (CaseInsensitiveStringComparer unless given), enumerated in the order of
// addition. Reading a missing key gives IniValue::Default; Set stores or
// replaces (a replaced key keeps its first spelling and place).

#include "app/config/IStringComparer.h"
#include "app/config/IniOrderedMap.h"
#include "app/config/IniValue.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

class IniSection {
public:
    using Entry = std::pair<std::string, IniValue>;

    IniSection();
    explicit IniSection(StringComparerPtr comparer);
    // The entries are copied; keys that the comparer takes for one are an
    // error (core::ArgumentException), as with Add.
    explicit IniSection(const std::map<std::string, IniValue>& values, StringComparerPtr comparer = nullptr);
    IniSection(std::initializer_list<Entry> values, StringComparerPtr comparer = nullptr);
    IniSection(const IniSection& other, StringComparerPtr comparer);
    IniSection(const IniSection&) = default;
    IniSection(IniSection&&) = default;
    IniSection& operator=(const IniSection&) = default;
    IniSection& operator=(IniSection&&) = default;

    // The stored value, or IniValue::Default.
    const IniValue& operator[](std::string_view key) const;
    void Set(std::string_view key, IniValue value) { _values.Set(key, std::move(value)); }
    // core::ArgumentException when the key is present.
    void Add(std::string_view key, IniValue value) { _values.Add(key, std::move(value)); }

    bool ContainsKey(std::string_view key) const { return _values.Find(key) != nullptr; }
    bool TryGetValue(std::string_view key, IniValue& value) const;
    bool Remove(std::string_view key) { return _values.Remove(key); }
    void Clear() { _values.Clear(); }
    std::size_t Count() const { return _values.Size(); }
    std::vector<std::string> Keys() const;
    std::vector<IniValue> Values() const;
    const StringComparerPtr& Comparer() const { return _values.Comparer(); }

    // The (key, value) pairs in order of addition.
    const std::vector<Entry>& Entries() const { return _values.Entries(); }
    auto begin() const { return Entries().begin(); }
    auto end() const { return Entries().end(); }

private:
    IniOrderedMap<IniValue> _values;
};

}  // namespace app
