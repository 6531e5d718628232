#pragma once
// A cheap identity per type: one pointer compare, hashable, ordered, and able
// to name its type. Built on the address of a per-type static, so it needs no
// RTTI lookup and works as a map key in hot paths.

#include <compare>
#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/meta/TypeName.h"

namespace platform::meta {

class TypeId {
public:
    template <class T>
    static TypeId Of() noexcept {
        return TypeId(&Tag<T>::info);
    }

    std::string_view Name() const { return _info->name(); }
    std::size_t Hash() const noexcept { return std::hash<const void*>{}(_info); }

    friend bool operator==(TypeId a, TypeId b) noexcept { return a._info == b._info; }
    friend std::strong_ordering operator<=>(TypeId a, TypeId b) noexcept {
        return std::compare_three_way{}(a._info, b._info);
    }

private:
    struct Info {
        std::string_view (*name)();
    };
    template <class T>
    struct Tag {
        static constexpr Info info{&TypeName<T>};
    };

    explicit TypeId(const Info* info) noexcept : _info(info) {}

    const Info* _info;
};

}  // namespace platform::meta

template <>
struct std::hash<platform::meta::TypeId> {
    std::size_t operator()(platform::meta::TypeId id) const noexcept { return id.Hash(); }
};
