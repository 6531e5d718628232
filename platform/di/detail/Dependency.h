/*
 * Maps each way of declaring a dependency to a contract type, a kind and a way to resolve it.
 * FormOfParameter first turns a Construct parameter type into a form; InfoOf then describes that
 * form for validation, and ResolveArg or ResolveParam fetches it for an InjectSite. Both sides
 * read the same Dependency and IdOfDependency specialisations, so what is validated matches what
 * is asked for. Arg is what a lookup returns, Param what the consumer's parameter takes.
 */
#pragma once
// Container-internal: how each dependency form (Inject.h) is resolved and
// described for validation. Not for game code.

#include "platform/di/DiException.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"
#include "platform/di/detail/Binding.h"
#include "platform/di/detail/ContainerAccess.h"
#include "platform/di/detail/TypeList.h"
#include "platform/meta/TypeId.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace platform::di::detail {

// Checked at compile time, and only where a form calls it; the valued Optional below does, because
// it copies a T and so needs a plain type.
template <class T>
constexpr void CheckPlainType() {
    static_assert(!std::is_reference_v<T> && !std::is_pointer_v<T> && !std::is_const_v<T>,
                  "a dependency names a plain type here (no reference, pointer or const)");
}

// A value taken by copy: required.
template <class D>
struct Dependency {
    using Contract = D;
    using Arg = const D&;
    using Param = Arg;
    static constexpr DependencyKind kind = DependencyKind::Required;
    static Arg Resolve(const InjectSite& site, std::string_view id) {
        // ResolveOne returns the address already cast to the contract, so casting the void*
        // straight to D* is right. Passing false for optional is what allows the dereference: null
        // is reserved for optional requests. The reference is to the bound object itself; the copy
        // is made by the parameter that receives it.
        return *static_cast<D*>(ContainerAccess::ResolveOne(site, meta::TypeId::Of<D>(), id, false));
    }
};

// Const is stripped for the lookup only: const Foo& and Foo& both ask for Foo, and the constness
// returns with Arg.
template <class T>
struct Dependency<T&> {
    using Contract = std::remove_const_t<T>;
    using Arg = T&;
    using Param = Arg;
    static constexpr DependencyKind kind = DependencyKind::Required;
    static Arg Resolve(const InjectSite& site, std::string_view id) {
        return *static_cast<Contract*>(ContainerAccess::ResolveOne(site, meta::TypeId::Of<Contract>(), id, false));
    }
};

// More specialised than T&, so no binding is looked up: the consumer gets the container that is
// resolving, and any id is ignored.
template <>
struct Dependency<DiContainer&> {
    using Contract = DiContainer;
    using Arg = DiContainer&;
    using Param = Arg;
    static constexpr DependencyKind kind = DependencyKind::Builtin;
    static Arg Resolve(const InjectSite& site, std::string_view) { return *site.container; }
};

template <>
struct Dependency<signals::SignalBus&> {
    using Contract = signals::SignalBus;
    using Arg = signals::SignalBus&;
    using Param = Arg;
    static constexpr DependencyKind kind = DependencyKind::Builtin;
    static Arg Resolve(const InjectSite& site, std::string_view) { return ContainerAccess::Bus(*site.container); }
};

template <class T>
struct Dependency<T*> {
    using Contract = std::remove_const_t<T>;
    // Nothing binds these two (they come with every container), so as an
    // optional they would always be null.
    static_assert(!std::is_same_v<Contract, signals::SignalBus> && !std::is_same_v<Contract, DiContainer>,
                  "the bus and the container come with every container: take SignalBus& or DiContainer&");
    using Arg = T*;
    using Param = Arg;
    static constexpr DependencyKind kind = DependencyKind::Optional;
    static Arg Resolve(const InjectSite& site, std::string_view id) {
        // Passing true makes an unbound contract come back as null, which the consumer has to
        // check for.
        return static_cast<Contract*>(ContainerAccess::ResolveOne(site, meta::TypeId::Of<Contract>(), id, true));
    }
};

template <class T>
struct Dependency<Lazy<T>> {
    using Contract = std::remove_const_t<T>;
    using Arg = Lazy<T>;
    using Param = Arg;
    static constexpr DependencyKind kind = DependencyKind::Lazy;
    // Looks up nothing here; the site and id are passed on so that the Lazy can ask on behalf of
    // the same consumer.
    static Arg Resolve(const InjectSite& site, std::string_view id) { return LazyAccess::Make<T>(site, id); }
};

template <class T>
struct Dependency<std::vector<T*>> {
    using Contract = std::remove_const_t<T>;
    using Arg = std::vector<T*>;
    using Param = Arg;
    static constexpr DependencyKind kind = DependencyKind::All;
    static Arg Resolve(const InjectSite& site, std::string_view id) {
        std::vector<void*> raw;
        ContainerAccess::ResolveAll(site, meta::TypeId::Of<Contract>(), id, raw);
        std::vector<T*> out;
        out.reserve(raw.size());
        // Each pointer is cast on its own, since a vector of void* cannot be viewed as a vector of
        // T*. The order of ResolveAll is kept.
        for (void* p : raw) out.push_back(static_cast<Contract*>(p));
        return out;
    }
};

template <class T>
struct Dependency<All<T>> : Dependency<std::vector<T*>> {
    using Param = All<T>;
};

template <class T>
struct Dependency<Optional<T>> : Dependency<T*> {
    using Param = Optional<T>;
};

template <class T, auto D>
struct Dependency<Optional<T, D>> {
    using Contract = T;
    using Arg = T;
    using Param = Optional<T, D>;
    static constexpr DependencyKind kind = DependencyKind::Optional;
    static Arg Resolve(const InjectSite& site, std::string_view id) {
        CheckPlainType<T>();
        // The test is on the address, not the value: with Optional<int, 5>, a bound 0 is returned
        // as 0, and the default applies only when nothing is bound. Arg is a plain T because the
        // default has no bound object to refer to.
        if (void* bound = ContainerAccess::ResolveOne(site, meta::TypeId::Of<T>(), id, true)) {
            return *static_cast<T*>(bound);
        }
        return Optional<T, D>::DefaultValue();
    }
};

// Id<"name", D>: D under the identifier.
template <FixedString N, class T>
struct Dependency<Id<N, T>> {
    using Inner = Dependency<T>;
    using Contract = typename Inner::Contract;
    using Arg = typename Inner::Arg;
    using Param = Id<N, T>;
    static constexpr DependencyKind kind = Inner::kind;
    static constexpr std::string_view kId = N.view();
    // Drops the id passed in and uses the one in the type, so a direct call to Resolve cannot ask
    // under another name. Contract, Arg and kind come from the wrapped form.
    static Arg Resolve(const InjectSite& site, std::string_view) { return Inner::Resolve(site, kId); }
};

template <class D>
struct IdOfDependency {
    static constexpr std::string_view value{};
};
template <FixedString N, class T>
struct IdOfDependency<Id<N, T>> {
    static constexpr std::string_view value = N.view();
};

// For Id<"hud", Foo*> this gives contract Foo, id "hud" and kind Optional.
template <class D>
DependencyInfo InfoOf() {
    return DependencyInfo{meta::TypeId::Of<typename Dependency<D>::Contract>(), IdOfDependency<D>::value,
                          Dependency<D>::kind};
}

// Returns the bare result, without the Id, All or Optional wrapper that ResolveParam puts back.
template <class D>
typename Dependency<D>::Arg ResolveArg(const InjectSite& site) {
    return Dependency<D>::Resolve(site, IdOfDependency<D>::value);
}

template <class D>
typename Dependency<D>::Param ResolveParam(const InjectSite& site) {
    using P = typename Dependency<D>::Param;
    // Foo& has equal Arg and Param and is returned as it is. Id<"hud", Foo&> resolves to Foo& but
    // its parameter is the Id type, so the result is wrapped in it.
    if constexpr (std::is_same_v<P, typename Dependency<D>::Arg>) {
        return Dependency<D>::Resolve(site, IdOfDependency<D>::value);
    } else {
        return P(Dependency<D>::Resolve(site, IdOfDependency<D>::value));
    }
}

// The dependency form of a Construct parameter type.
template <class P>
struct IsForm : std::false_type {};
template <class T>
struct IsForm<Lazy<T>> : std::true_type {};
template <class T>
struct IsForm<std::vector<T*>> : std::true_type {};
template <class T>
struct IsForm<All<T>> : std::true_type {};
// The pack matches Optional both with and without a default.
template <class T, auto... D>
struct IsForm<Optional<T, D...>> : std::true_type {};
template <FixedString N, class T>
struct IsForm<Id<N, T>> : std::true_type {};

template <class P>
struct FormOfParameter {
    // A by-value parameter: a form, or a copied value.
    using type = P;
};
// A form taken by reference is still a form: const Lazy<Foo>& becomes Lazy<Foo>. Any other type
// keeps its reference and const, so const Foo& reaches the T& specialisation instead of being
// treated as a copied value.
template <class U>
struct FormOfParameter<U&> {
    using type = std::conditional_t<IsForm<std::remove_const_t<U>>::value, std::remove_const_t<U>, U&>;
};
// An rvalue reference is resolved like a by-value parameter: Foo&& becomes Foo, a required
// dependency.
template <class U>
struct FormOfParameter<U&&> {
    using type = std::remove_const_t<U>;
};

template <class P>
using FormOfParameterT = typename FormOfParameter<P>::type;

}  // namespace platform::di::detail
