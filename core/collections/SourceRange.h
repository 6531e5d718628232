#pragma once
// The source of a lazy sequence, held the way std::views::all would: a
// pointer to an lvalue container, else the moved-in or copied range. Written
// by hand because the standard view adaptors of libstdc++ 12 do not compile
// with every supported compiler (clang 14).

#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>

namespace core::detail {

// R is the deduced forwarding type of the caller's argument.
template <class R>
class SourceRange {
    static constexpr bool kByPointer = std::is_lvalue_reference_v<R> && !std::ranges::view<std::remove_cvref_t<R>>;

public:
    // The range walked by a non-const holder.
    using Range = std::conditional_t<kByPointer, std::remove_reference_t<R>, std::remove_cvref_t<R>>;

    SourceRange() = default;
    explicit SourceRange(R&& source) : _stored(Store(std::forward<R>(source))) {}

    // A held pointer gives the same (possibly mutable) range from a const
    // holder, as a reference view does.
    auto& Get() {
        if constexpr (kByPointer) {
            return *_stored;
        } else {
            return _stored;
        }
    }
    auto& Get() const {
        if constexpr (kByPointer) {
            return *_stored;
        } else {
            return _stored;
        }
    }

private:
    using Stored = std::conditional_t<kByPointer, Range*, Range>;

    static Stored Store(R&& source) {
        if constexpr (kByPointer) {
            return std::addressof(source);
        } else {
            return Stored(std::forward<R>(source));
        }
    }

    Stored _stored{};
};

}  // namespace core::detail
