#pragma once
// Adds to a counter kept in a dictionary.

#include <cstdint>

namespace core {

class DictionaryHelper {
public:
    // Adds `value` to the count under `key`, inserting it (also 0 or negative)
    // when the key is missing. The sum wraps like the 32-bit counter it is.
    template <class Map, class Key>
    static void IncreaseKey(Map& dictionary, const Key& key, int value) {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) {
            dictionary.emplace(key, value);
        } else {
            it->second = static_cast<int>(static_cast<std::uint32_t>(it->second) + static_cast<std::uint32_t>(value));
        }
    }
};

}  // namespace core
