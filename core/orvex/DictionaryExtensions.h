#pragma once
// Dictionary helpers of the publisher's core library: get with a fallback,
// get or create, add or update, increment. They work on any map with find,
// emplace and end (std::map, std::unordered_map).

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/runtime/Exceptions.h"

namespace Orvex::Utils::Extensions {

namespace detail {
template <class F>
bool IsNull(const F& f) {
    using D = std::decay_t<F>;
    if constexpr (std::is_pointer_v<D>) {
        return f == nullptr;
    } else if constexpr (requires { typename D::result_type; requires std::is_constructible_v<bool, const D&>; }) {
        return !static_cast<bool>(f);
    } else {
        return false;
    }
}
}  // namespace detail

class DictionaryExtensions {
public:
    template <class Map, class Key>
    static typename Map::mapped_type GetOrElse(const Map& dict, const Key& key, typename Map::mapped_type def) {
        const auto it = dict.find(key);
        return it == dict.end() ? std::move(def) : it->second;
    }

    // The stored value, or the value type's default (0, false, empty, null).
    template <class Map, class Key>
    static typename Map::mapped_type GetOrDefault(const Map& dict, const Key& key) {
        const auto it = dict.find(key);
        return it == dict.end() ? typename Map::mapped_type{} : it->second;
    }

    template <class Map, class Key>
        requires std::is_same_v<typename Map::mapped_type, std::string>
    static std::string GetOrEmpty(const Map& dict, const Key& key) {
        return GetOrDefault(dict, key);
    }

    // The stored value, or a new one from `factory` stored under the key
    // first. A null factory throws ArgumentNullException before the lookup.
    template <class Map, class Key, class Factory>
    static typename Map::mapped_type& GetOrCreate(Map& dict, const Key& key, Factory&& factory) {
        if (detail::IsNull(factory)) throw core::ArgumentNullException("factory");
        auto it = dict.find(key);
        if (it == dict.end()) it = dict.emplace(key, std::invoke(factory)).first;
        return it->second;
    }

    // Calls `update` on the stored value in place, or stores `create()`.
    template <class Map, class Key, class Create, class Update>
    static void AddOrUpdate(Map& dict, const Key& key, Create&& create, Update&& update) {
        auto it = dict.find(key);
        if (it != dict.end()) {
            std::invoke(update, it->second);
        } else {
            dict.emplace(key, std::invoke(create));
        }
    }

    // Stores (the value under the key, or 0) + count; wraps like the 32-bit
    // counter it is.
    template <class Map, class Key>
    static void Increment(Map& dict, const Key& key, int count) {
        auto it = dict.find(key);
        if (it == dict.end()) {
            dict.emplace(key, count);
        } else {
            it->second = static_cast<int>(static_cast<std::uint32_t>(it->second) + static_cast<std::uint32_t>(count));
        }
    }
};

}  // namespace Orvex::Utils::Extensions
