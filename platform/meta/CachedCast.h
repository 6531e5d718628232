#pragma once
// dynamic_cast with its outcome kept per dynamic type met: component
// look-ups and the level's task and worker queries cast the same few types
// thousands of times a frame, and a failed cast walks every base comparing
// type names. Where To sits from From is fixed
// within one dynamic type, so the first cast of a type decides for every
// later object of it. For whole objects only: inside a constructor or
// destructor the dynamic type is a base's, whose virtual bases may lie
// elsewhere than in a whole object of that type. Main thread only.

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace platform::meta {

template <class To, class From>
To* CachedCast(From* from) {
    static_assert(std::is_polymorphic_v<From>, "CachedCast needs a polymorphic source type");
    using Target = std::remove_cv_t<To>;
    using Source = std::remove_cv_t<From>;
    if (from == nullptr) return nullptr;
    constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    // The type of the last call: a pass mostly casts one kind after another.
    static const std::type_info* lastType = nullptr;
    static std::ptrdiff_t lastOffset = kNotA;
    auto* source = const_cast<Source*>(from);
    auto* bytes = reinterpret_cast<char*>(source);
    const std::type_info* type = &typeid(*source);
    if (type != lastType) {
        const auto [it, added] = offsets.try_emplace(type, kNotA);
        if (added) {
            if (Target* to = dynamic_cast<Target*>(source)) it->second = reinterpret_cast<char*>(to) - bytes;
        }
        lastType = type;
        lastOffset = it->second;
    }
    return lastOffset == kNotA ? nullptr : reinterpret_cast<To*>(bytes + lastOffset);
}

template <class To, class From>
To* CachedCast(From& from) {
    return CachedCast<To>(&from);
}

}  // namespace platform::meta
