#pragma once
// Lazy sequence helpers. Both hold their source (a view of it, or the moved-in
// temporary) and do their work only while walked; every walk starts afresh,
// and a change to the source between walks is seen.

#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/collections/SourceRange.h"

namespace core {

namespace detail {

// The views below derive from view_base rather than view_interface, which
// clang 14 cannot instantiate from libstdc++ 12; their input-only iterators
// got nothing from view_interface anyway.
template <class R>
class IndexedView : public std::ranges::view_base {
    using Source = typename SourceRange<R>::Range;

public:
    IndexedView() = default;
    explicit IndexedView(R&& source) : _base(std::forward<R>(source)) {}

    class Iterator {
    public:
        using Base = std::ranges::iterator_t<Source>;
        using value_type = std::pair<std::ranges::range_reference_t<Source>, std::size_t>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(Base current, std::size_t index) : _current(std::move(current)), _index(index) {}

        value_type operator*() const { return value_type(*_current, _index); }
        Iterator& operator++() {
            ++_current;
            ++_index;
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, const std::ranges::sentinel_t<Source>& end) {
            return it._current == end;
        }

    private:
        Base _current{};
        std::size_t _index = 0;
    };

    Iterator begin() { return Iterator(std::ranges::begin(_base.Get()), 0); }
    auto end() { return std::ranges::end(_base.Get()); }

private:
    SourceRange<R> _base{};
};

template <class K>
concept Hashable = requires(const K& key) {
    { std::hash<K>{}(key) } -> std::convertible_to<std::size_t>;
};

// The keys met so far in one walk: hashed when the key type allows it,
// otherwise compared one by one with ==.
template <class K>
class SeenKeys {
public:
    bool Add(K key) {
        if constexpr (Hashable<K>) {
            return _keys.insert(std::move(key)).second;
        } else {
            for (const K& seen : _keys) {
                if (seen == key) return false;
            }
            _keys.push_back(std::move(key));
            return true;
        }
    }

private:
    std::conditional_t<Hashable<K>, std::unordered_set<K>, std::vector<K>> _keys;
};

template <class R, class F>
class DistinctByView : public std::ranges::view_base {
    using Source = typename SourceRange<R>::Range;
    using Key = std::remove_cvref_t<std::invoke_result_t<F&, std::ranges::range_reference_t<Source>>>;

public:
    DistinctByView() = default;
    DistinctByView(R&& source, F keySelector) : _base(std::forward<R>(source)), _keySelector(std::move(keySelector)) {}

    class Iterator {
    public:
        using value_type = std::ranges::range_value_t<Source>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(DistinctByView* view) : _view(view), _current(std::ranges::begin(view->_base.Get())) {
            SkipSeen();
        }

        decltype(auto) operator*() const { return *_current; }
        Iterator& operator++() {
            ++_current;
            SkipSeen();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.AtEnd(); }

    private:
        bool AtEnd() const { return _current == std::ranges::end(_view->_base.Get()); }

        // Stops at the next element whose key is new to this walk.
        void SkipSeen() {
            const auto end = std::ranges::end(_view->_base.Get());
            for (; _current != end; ++_current) {
                if (_seen.Add(std::invoke(*_view->_keySelector, *_current))) return;
            }
        }

        DistinctByView* _view = nullptr;
        std::ranges::iterator_t<Source> _current{};
        SeenKeys<Key> _seen;
    };

    Iterator begin() { return Iterator(this); }
    std::default_sentinel_t end() const { return {}; }

private:
    SourceRange<R> _base{};
    std::optional<F> _keySelector;
};

}  // namespace detail

class LinqExtensions {
public:
    // Pairs (element, index), the index counting from 0.
    template <std::ranges::viewable_range R>
    static auto Indexed(R&& source) {
        return detail::IndexedView<R>(std::forward<R>(source));
    }

    // The elements whose key has not been met before in this walk; the first
    // element of each key wins. The key is computed once per element.
    template <std::ranges::viewable_range R, class F>
    static auto DistinctBy(R&& source, F keySelector) {
        return detail::DistinctByView<R, F>(std::forward<R>(source), std::move(keySelector));
    }
};

}  // namespace core
