#pragma once
// What an operation granted, by analytics item type, in the order the
// reporter added the kinds (the order of their keys in the event). A kind
// appears at most once: Set replaces its count in place, Add sums into it.

#include "analytics/core/EAnalyticsItemType.h"

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace analytics {

class AnalyticsItemMap {
public:
    using Entry = std::pair<EAnalyticsItemType, int>;

    AnalyticsItemMap() = default;
    AnalyticsItemMap(std::initializer_list<Entry> entries) {
        for (const auto& [type, count] : entries) Set(type, count);
    }

    void Set(EAnalyticsItemType type, int count) {
        if (int* existing = Find(type)) {
            *existing = count;
            return;
        }
        _entries.emplace_back(type, count);
    }
    void Add(EAnalyticsItemType type, int count) {
        if (int* existing = Find(type)) {
            *existing += count;
            return;
        }
        _entries.emplace_back(type, count);
    }
    const int* Find(EAnalyticsItemType type) const {
        for (const auto& entry : _entries) {
            if (entry.first == type) return &entry.second;
        }
        return nullptr;
    }
    int* Find(EAnalyticsItemType type) {
        return const_cast<int*>(static_cast<const AnalyticsItemMap&>(*this).Find(type));
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    friend bool operator==(const AnalyticsItemMap&, const AnalyticsItemMap&) = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace analytics
