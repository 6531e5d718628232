#pragma once
// The words a class uses to state what it needs, once, next to its
// constructor (an Inject list) or in the parameters of its Construct member.
//
//   class LogSystem {
//   public:
//       using Inject = platform::di::Inject<GameVersion, Id<"LogLimitQA", ELogType>,
//                                           Id<"LogLimitProd", ELogType>, ICustomLogHandler&>;
//       LogSystem(GameVersion version, ELogType qa, ELogType prod, ICustomLogHandler& handler);
//   };
//   class InputHandler : public platform::engine::Behaviour {
//   public:
//       void Construct(SignalBus& bus, TaskManager& tasks, IAdditionalTarget* additional);
//   };
//
// Dependency forms, the same in Inject lists and Construct parameters:
//   A&, const A&          required: the one matching binding of A
//   A (by value)          required, copied from the binding (records, numbers, text)
//   A*, Optional<A>       optional: nullptr when nothing is bound
//   Optional<A, v>        A by value, or v when nothing is bound (Optional<int, 5>)
//   Lazy<A>               resolved on first access (breaks a cycle)
//   std::vector<A*>, All<A>   every binding of A: this container's, then its parents'
//   Id<"name", D>         the form D under the identifier "name"
//   DiContainer&, signals::SignalBus&   the container building the object, and its bus
//                         (never unbound, so a pointer to either is a compile error)
// The constructor receives creation arguments (factories) first, then the
// Inject list in order; a class without a list is built with its default
// constructor. The list is checked against the constructor at compile time.
//
// Interfaces<...> lists the interfaces BindInterfacesTo<T> binds T to.

#include "platform/di/FixedString.h"

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::di {

template <class... Dependencies>
struct Inject {};

template <class... Contracts>
struct Interfaces {};

template <class T>
class Lazy;

// Optional<A>: A*, nullptr when unbound. Optional<A, v>: A, v when unbound.
template <class T, auto... Default>
class Optional;

template <class T>
class All;

template <FixedString Name, class T>
class Id;

namespace detail {

// What a dependency form hands to the constructor or Construct.
template <class T>
struct ArgOf {
    using type = const T&;
};
template <class T>
struct ArgOf<T&> {
    using type = T&;
};
template <class T>
struct ArgOf<T*> {
    using type = T*;
};
template <class T>
struct ArgOf<Lazy<T>> {
    using type = Lazy<T>;
};
template <class T>
struct ArgOf<std::vector<T*>> {
    using type = std::vector<T*>;
};
template <class T>
struct ArgOf<All<T>> {
    using type = std::vector<T*>;
};
template <class T>
struct ArgOf<Optional<T>> {
    using type = T*;
};
template <class T, auto D>
struct ArgOf<Optional<T, D>> {
    using type = T;
};
template <FixedString N, class T>
struct ArgOf<Id<N, T>> {
    using type = typename ArgOf<T>::type;
};

template <class T>
using ArgOfT = typename ArgOf<T>::type;

}  // namespace detail

template <class T>
class Optional<T> {
public:
    Optional(T* value = nullptr) : _value(value) {}  // NOLINT: implicit like a pointer
    T* Get() const { return _value; }
    operator T*() const { return _value; }  // NOLINT
    T* operator->() const { return _value; }
    explicit operator bool() const { return _value != nullptr; }

private:
    T* _value;
};

template <class T, auto D>
class Optional<T, D> {
public:
    static T DefaultValue() { return T(D); }

    Optional(T value) : _value(std::move(value)) {}  // NOLINT
    const T& Get() const { return _value; }
    operator const T&() const { return _value; }  // NOLINT

private:
    T _value;
};

template <class T>
class All {
public:
    All(std::vector<T*> items = {}) : _items(std::move(items)) {}  // NOLINT
    const std::vector<T*>& Get() const { return _items; }
    operator const std::vector<T*>&() const { return _items; }  // NOLINT
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    T* operator[](std::size_t index) const { return _items[index]; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<T*> _items;
};

template <FixedString Name, class T>
class Id {
public:
    using Arg = detail::ArgOfT<T>;

    static constexpr std::string_view name() { return Name.view(); }

    Id(Arg value) : _value(Store(std::forward<Arg>(value))) {}  // NOLINT
    Arg Get() const {
        if constexpr (std::is_reference_v<Arg>) {
            return *_value;
        } else {
            return _value;
        }
    }
    operator Arg() const { return Get(); }  // NOLINT

private:
    using Stored = std::conditional_t<std::is_reference_v<Arg>, std::remove_reference_t<Arg>*, Arg>;
    static Stored Store(Arg value) {
        if constexpr (std::is_reference_v<Arg>) {
            return &value;
        } else {
            return Stored(std::move(value));
        }
    }
    Stored _value;
};

}  // namespace platform::di
