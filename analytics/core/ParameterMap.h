#pragma once
// The parameters of one analytics event: text keys to typed values, kept in
// the order they were first added; setting a key again replaces its value in
// place. An event without parameters passes no map at all (a null pointer),
// which is not the same as an empty map.

#include "analytics/core/AnalyticsValue.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace analytics {

class ParameterMap {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    ParameterMap() = default;
    ParameterMap(std::initializer_list<Entry> entries);

    void Set(std::string_view key, AnalyticsValue value);
    // Adds an entry without looking for the key: for builders whose keys are
    // known to be new (the fixed keys of an event).
    void Append(std::string_view key, AnalyticsValue value) { _entries.emplace_back(std::string(key), std::move(value)); }
    // The value under `key`, or nullptr.
    const AnalyticsValue* Find(std::string_view key) const;
    AnalyticsValue* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // The entries of `other` after this map's, in their order.
    void Join(const ParameterMap& other);
    void Reserve(std::size_t count) { _entries.reserve(count); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    const Entry& operator[](std::size_t index) const { return _entries[index]; }

    friend bool operator==(const ParameterMap&, const ParameterMap&) = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace analytics
