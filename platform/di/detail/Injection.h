#pragma once
// Container-internal: building objects through their Inject list and calling
// their Construct chain, and describing both for validation. Not for game code.
//
// Construct chain: the Construct that T sees (declared in T or inherited) is
// called; when the class declaring it names `using InjectBase = Base;`, the
// chain of Base runs first. So base-first order needs each class with its own
// Construct to name the base whose Construct it hides.

#include "platform/di/InjectAccess.h"
#include "platform/di/detail/Dependency.h"
#include "platform/di/detail/TypeList.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace platform::di::detail {

template <class T>
using ConstructOwner = typename MemberTraits<decltype(InjectAccess::ConstructMember<T>())>::Class;
template <class T>
using ConstructParams = typename MemberTraits<decltype(InjectAccess::ConstructMember<T>())>::Params;

template <class Owner, class... R, class... Extra>
void CallConstructWith(Owner& object, const InjectSite& site, TypeList<R...>, Extra&&... extra) {
    // Braced initialisation resolves left to right: creation order is the declaration order.
    std::tuple<typename Dependency<FormOfParameterT<R>>::Param...> dependencies{
        ResolveParam<FormOfParameterT<R>>(site)...};
    std::apply(
        [&](auto&&... resolved) {
            InjectAccess::CallConstruct<Owner>(object, std::forward<Extra>(extra)...,
                                               std::forward<decltype(resolved)>(resolved)...);
        },
        std::move(dependencies));
}

// Calls T's Construct chain, base-first. `extra` (creation arguments of a
// factory product) go first to the most derived Construct.
template <class T>
constexpr void CheckConstructUsable() {
    static_assert(InjectAccess::HasConstruct<T>() || !InjectAccess::HasConstructName<T>(),
                  "the class has a Construct the container cannot call: keep exactly one non-template Construct, "
                  "public or with `friend struct platform::di::InjectAccess;`");
}

template <class T, class... Extra>
void InjectConstructChain(T& object, DiContainer& container, meta::TypeId built, Extra&&... extra) {
    CheckConstructUsable<T>();
    if constexpr (InjectAccess::HasConstruct<T>()) {
        using Owner = ConstructOwner<T>;
        Owner& owner = object;
        if constexpr (InjectAccess::HasInjectBase<Owner>()) {
            using Base = InjectAccess::InjectBase<Owner>;
            static_assert(std::is_base_of_v<Base, Owner> && !std::is_same_v<Base, Owner>,
                          "InjectBase must name a base class of the class that declares Construct");
            InjectConstructChain<Base>(static_cast<Base&>(owner), container, built);
        }
        using Params = ConstructParams<Owner>;
        static_assert(Params::size >= sizeof...(Extra),
                      "Construct must take the creation arguments first, then its dependencies");
        using Dependencies = typename DropFront<sizeof...(Extra), Params>::type;
        CallConstructWith<Owner>(owner, InjectSite{&container, meta::TypeId::Of<Owner>(), built}, Dependencies{},
                                 std::forward<Extra>(extra)...);
    } else {
        static_assert(sizeof...(Extra) == 0,
                      "a component made with creation arguments receives them in its Construct; it has none");
    }
}

template <class T, class... D, class... Args>
std::unique_ptr<T> ConstructWithList(DiContainer& container, Inject<D...>, Args&&... args) {
    static_assert(InjectAccess::CanMake<T, Args&&..., typename Dependency<D>::Arg...>(),
                  "the constructor does not accept the class's Inject list: creation arguments come first, "
                  "then the Inject dependencies in order (A& for A&, const A& for a value A, A* for A* and "
                  "Optional<A>, Lazy<A>, std::vector<A*> for All<A>)");
    const InjectSite site{&container, meta::TypeId::Of<T>(), meta::TypeId::Of<T>()};
    std::tuple<typename Dependency<D>::Arg...> dependencies{ResolveArg<D>(site)...};
    return std::apply(
        [&](auto&&... resolved) {
            return std::unique_ptr<T>(InjectAccess::Make<T>(std::forward<Args>(args)...,
                                                           std::forward<decltype(resolved)>(resolved)...));
        },
        std::move(dependencies));
}

// Whether the container can build T by itself: an Inject list, or a default constructor.
template <class T>
constexpr bool CanAutoMake() {
    if constexpr (std::is_abstract_v<T>) {
        return false;
    } else {
        return InjectAccess::HasInjectList<T>() || InjectAccess::CanMake<T>();
    }
}

// A new T from its creation arguments and Inject list, then its Construct chain.
template <class T, class... Args>
std::unique_ptr<T> MakeInjected(DiContainer& container, Args&&... args) {
    std::unique_ptr<T> object;
    if constexpr (InjectAccess::HasInjectList<T>()) {
        object = ConstructWithList<T>(container, InjectAccess::InjectList<T>{}, std::forward<Args>(args)...);
    } else {
        static_assert(InjectAccess::CanMake<T, Args&&...>(),
                      "the class declares no `using Inject = platform::di::Inject<...>;` and cannot be built "
                      "from its creation arguments alone");
        object.reset(InjectAccess::Make<T>(std::forward<Args>(args)...));
    }
    InjectConstructChain<T>(*object, container, meta::TypeId::Of<T>());
    return object;
}

template <class... D>
std::vector<DependencyInfo> InfosOf(TypeList<D...>) {
    return std::vector<DependencyInfo>{InfoOf<D>()...};
}
template <class... P>
std::vector<DependencyInfo> ParameterInfosOf(TypeList<P...>) {
    return std::vector<DependencyInfo>{InfoOf<FormOfParameterT<P>>()...};
}
template <class... D>
TypeList<D...> AsTypeList(Inject<D...>) {
    return {};
}

template <class T>
void AppendConstructRequirements(Requirements& requirements, std::size_t skipFirst) {
    CheckConstructUsable<T>();
    if constexpr (InjectAccess::HasConstruct<T>()) {
        using Owner = ConstructOwner<T>;
        if constexpr (InjectAccess::HasInjectBase<Owner>()) {
            AppendConstructRequirements<InjectAccess::InjectBase<Owner>>(requirements, 0);
        }
        std::vector<DependencyInfo> infos = ParameterInfosOf(ConstructParams<Owner>{});
        infos.erase(infos.begin(), infos.begin() + static_cast<std::ptrdiff_t>(std::min(skipFirst, infos.size())));
        requirements.consumers.push_back(ConsumerInfo{meta::TypeId::Of<Owner>(), std::move(infos)});
    }
}

// What building T (constructor list and Construct chain) needs. The first
// `constructSkip` parameters of the most derived Construct are creation arguments.
template <class T>
Requirements RequirementsOf(std::size_t constructSkip = 0) {
    Requirements requirements;
    requirements.built = meta::TypeId::Of<T>();
    if constexpr (InjectAccess::HasInjectList<T>()) {
        requirements.consumers.push_back(
            ConsumerInfo{meta::TypeId::Of<T>(), InfosOf(AsTypeList(InjectAccess::InjectList<T>{}))});
    }
    AppendConstructRequirements<T>(requirements, constructSkip);
    return requirements;
}

}  // namespace platform::di::detail
