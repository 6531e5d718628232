#pragma once
// The one class the container reaches a class's injection members through. A
// class that keeps its Construct, its injected constructor or its nested
// Inject/InjectBase/Interfaces aliases private befriends it:
//   friend struct platform::di::InjectAccess;
// A Construct the container cannot call (private without this friend,
// overloaded, a template) is a compile error where the class is injected.

#include <utility>

#include <type_traits>

namespace platform::di {

namespace detail {
struct ConstructNameProbe {
    void Construct();
};
template <class T>
struct ConstructNameProbeOf : T, ConstructNameProbe {};
}  // namespace detail

struct InjectAccess {
    template <class T>
    static constexpr bool HasConstruct() {
        return requires { &T::Construct; };
    }
    // T has a member named Construct at all (whatever its access or
    // overloads): looking the name up next to a probe base is then ambiguous.
    template <class T>
    static constexpr bool HasConstructName() {
        if constexpr (std::is_class_v<T> && !std::is_final_v<T>) {
            return !requires { &detail::ConstructNameProbeOf<T>::Construct; };
        } else {
            return HasConstruct<T>();
        }
    }
    template <class T>
    static constexpr bool HasInjectList() {
        return requires { typename T::Inject; };
    }
    template <class T>
    static constexpr bool HasInjectBase() {
        return requires { typename T::InjectBase; };
    }
    template <class T>
    static constexpr bool HasInterfaces() {
        return requires { typename T::Interfaces; };
    }
    template <class T, class... A>
    static constexpr bool CanMake() {
        return requires(A&&... a) { new T(std::forward<A>(a)...); };
    }

    template <class T>
    using InjectList = typename T::Inject;
    template <class T>
    using InjectBase = typename T::InjectBase;
    template <class T>
    using InterfaceList = typename T::Interfaces;

    template <class T>
    static constexpr auto ConstructMember() {
        return &T::Construct;
    }
    template <class T, class... A>
    static T* Make(A&&... a) {
        return new T(std::forward<A>(a)...);
    }
    // Calls Owner's own Construct (never a derived override).
    template <class Owner, class... A>
    static void CallConstruct(Owner& object, A&&... a) {
        object.Owner::Construct(std::forward<A>(a)...);
    }
};

}  // namespace platform::di
