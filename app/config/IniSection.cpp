/*
 * Builds sections from other collections and answers lookups by key. The constructors settle the
 * comparer first and then pass each entry through Add, so keys that match under the new comparer
 * throw instead of overwriting each other.
 */
#include "app/config/IniSection.h"

#include "app/config/IniFile.h"

namespace app {

namespace {

// The map calls through its comparer, so null must be replaced before the map is built.
StringComparerPtr OrDefault(StringComparerPtr comparer) {
    return comparer != nullptr ? std::move(comparer) : IniFile::DefaultComparer();
}

}  // namespace

IniSection::IniSection() : IniSection(StringComparerPtr()) {}

IniSection::IniSection(StringComparerPtr comparer) : _values(OrDefault(std::move(comparer))) {}

// Entries arrive in the std::map's own sorted order, which becomes the section's order.
IniSection::IniSection(const std::map<std::string, IniValue>& values, StringComparerPtr comparer)
    : IniSection(std::move(comparer)) {
    for (const auto& [key, value] : values) Add(key, value);
}

IniSection::IniSection(std::initializer_list<Entry> values, StringComparerPtr comparer)
    : IniSection(std::move(comparer)) {
    for (const auto& [key, value] : values) Add(key, value);
}

IniSection::IniSection(const IniSection& other, StringComparerPtr comparer) : IniSection(std::move(comparer)) {
    for (const auto& [key, value] : other) Add(key, value);
}

// The reference is either to the shared default or into the map's vector, so adding or removing
// keys can invalidate it.
const IniValue& IniSection::operator[](std::string_view key) const {
    const IniValue* value = _values.Find(key);
    return value != nullptr ? *value : IniValue::Default;
}

// On a missing key, value is left as the caller set it.
bool IniSection::TryGetValue(std::string_view key, IniValue& value) const {
    const IniValue* found = _values.Find(key);
    if (found == nullptr) return false;
    value = *found;
    return true;
}

std::vector<std::string> IniSection::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(Count());
    for (const auto& entry : Entries()) keys.push_back(entry.first);
    return keys;
}

std::vector<IniValue> IniSection::Values() const {
    std::vector<IniValue> values;
    values.reserve(Count());
    for (const auto& entry : Entries()) values.push_back(entry.second);
    return values;
}

}  // namespace app
