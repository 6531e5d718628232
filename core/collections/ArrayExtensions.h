#pragma once
// Helpers over arrays, lists and sequences used in place of hand-written
// loops. Where returns, Add and the vector form of Copy return new vectors
// owned by the caller (the input is never changed); the range form of Copy is
// lazy and copies anew on each walk. Exceptions of the caller's callables
// pass through unchanged, the walk stopping there.

#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/collections/ICopyable.h"
#include "core/collections/SourceRange.h"
#include "platform/random/Random.h"

namespace core {

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class F>
bool IsNullCallable(const F& f) {
    using D = std::decay_t<F>;
    if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>) {
        return f == nullptr;
    } else if constexpr (requires { typename D::result_type; requires std::is_constructible_v<bool, const D&>; }) {
        return !static_cast<bool>(f);  // std::function and alike
    } else {
        return false;
    }
}

// The elements' copies, made anew on each dereference; a hand-written stand-in
// for std::views::transform, which clang 14 cannot build from libstdc++ 12.
// As there, a const view walks the const source.
template <class R>
class CopyView : public std::ranges::view_base {
    template <bool Const>
    class Iterator {
        using Walked = std::conditional_t<Const, const SourceRange<R>, SourceRange<R>>;
        using Base = std::ranges::iterator_t<decltype(std::declval<Walked&>().Get())>;
        using End = std::ranges::sentinel_t<decltype(std::declval<Walked&>().Get())>;

        static auto CopyOf(const auto& element) { return element.Copy(); }

    public:
        using value_type = decltype(CopyOf(*std::declval<Base&>()));
        using difference_type = std::iter_difference_t<Base>;

        Iterator() = default;
        explicit Iterator(Base current) : _current(std::move(current)) {}

        value_type operator*() const { return CopyOf(*_current); }
        Iterator& operator++() {
            ++_current;
            return *this;
        }
        auto operator++(int) {
            if constexpr (std::forward_iterator<Base>) {
                Iterator old = *this;
                ++*this;
                return old;
            } else {
                ++*this;
            }
        }
        friend bool operator==(const Iterator& a, const Iterator& b)
            requires std::equality_comparable<Base>
        {
            return a._current == b._current;
        }
        friend bool operator==(const Iterator& it, const End& end) { return it._current == end; }

    private:
        Base _current{};
    };

public:
    CopyView() = default;
    explicit CopyView(R&& source) : _source(std::forward<R>(source)) {}

    Iterator<false> begin() { return Iterator<false>(std::ranges::begin(_source.Get())); }
    auto end() { return std::ranges::end(_source.Get()); }
    Iterator<true> begin() const
        requires std::ranges::range<decltype(std::declval<const SourceRange<R>&>().Get())>
    {
        return Iterator<true>(std::ranges::begin(_source.Get()));
    }
    auto end() const
        requires std::ranges::range<decltype(std::declval<const SourceRange<R>&>().Get())>
    {
        return std::ranges::end(_source.Get());
    }

private:
    SourceRange<R> _source{};
};
}  // namespace detail

class ArrayExtensions {
public:
    // Calls `action` on every element in enumeration order; works on any
    // range, dictionaries included (their entries in the map's order).
    template <std::ranges::input_range R, class F>
    static void ForEach(R&& first, F&& action) {
        for (auto&& element : first) std::invoke(action, element);
    }

    template <class T, class Predicate>
    static std::vector<T> Where(const std::vector<T>& array, Predicate&& action) {
        std::vector<T> result;
        for (const T& element : array) {
            if (std::invoke(action, element)) result.push_back(element);
        }
        return result;
    }

    template <class T, class U>
        requires std::is_convertible_v<U, T>
    static std::vector<T> Add(const std::vector<T>& array, U&& el) {
        std::vector<T> result;
        result.reserve(array.size() + 1);
        result.insert(result.end(), array.begin(), array.end());
        result.push_back(std::forward<U>(el));
        return result;
    }

    template <class T>
    static std::vector<T> Add(const std::vector<T>& array, const std::vector<T>& els) {
        std::vector<T> result;
        result.reserve(array.size() + els.size());
        result.insert(result.end(), array.begin(), array.end());
        result.insert(result.end(), els.begin(), els.end());
        return result;
    }

    // Copies of the elements, in order.
    template <class T>
        requires std::derived_from<T, ICopyable<T>>
    static std::vector<T> Copy(const std::vector<T>& array) {
        std::vector<T> result;
        result.reserve(array.size());
        for (const T& element : array) result.push_back(element.Copy());
        return result;
    }

    // A lazy sequence of the elements' copies (any range but a vector).
    template <std::ranges::viewable_range R>
        requires(!detail::IsVector<std::remove_cvref_t<R>>::value) &&
                std::derived_from<std::ranges::range_value_t<R>, ICopyable<std::ranges::range_value_t<R>>>
    static auto Copy(R&& array) {
        return detail::CopyView<R>(std::forward<R>(array));
    }

    // Forward Fisher-Yates with the host's global generator: for i from 0 to
    // n - 2 swap element i with one drawn from [i, n). Lists of 0 or 1
    // element draw nothing.
    template <class T>
    static void Shuffle(std::vector<T>& ts) {
        const int n = static_cast<int>(ts.size());
        auto& random = platform::random::GlobalRandom::Get();
        for (int i = 0; i + 1 < n; ++i) {
            const int j = random.Range(i, n);
            using std::swap;
            swap(ts[static_cast<std::size_t>(i)], ts[static_cast<std::size_t>(j)]);
        }
    }

    // Ordinal, case-sensitive substring test of each needle in order; an
    // empty needle is found in any text, no needles give false.
    template <class Needles>
    static bool ContainsAny(std::string_view haystack, const Needles& needles) {
        for (const auto& needle : needles) {
            if (haystack.find(std::string_view(needle)) != std::string_view::npos) return true;
        }
        return false;
    }
    static bool ContainsAny(std::string_view haystack, std::initializer_list<std::string_view> needles) {
        return ContainsAny<std::initializer_list<std::string_view>>(haystack, needles);
    }

    // Calls `action` once with the whole sequence (unless it is null) and
    // returns the sequence itself, for side effects inside a call chain.
    template <class R, class F>
    static R&& Action(R&& first, F&& action) {
        if (!detail::IsNullCallable(action)) std::invoke(action, first);
        return std::forward<R>(first);
    }
};

}  // namespace core
