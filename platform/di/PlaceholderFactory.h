#pragma once
// Factories of objects that get creation arguments from the caller and
// everything else from the container. Nest the factory in its product:
//
//   class GoalCollect : public IGoal {
//   public:
//       class Factory : public platform::di::PlaceholderFactory<GoalCollect, int, std::string> {};
//       using Inject = platform::di::Inject<SignalBus&, ResourceManager&>;
//       GoalCollect(int count, std::string resource, SignalBus& bus, ResourceManager& resources);
//   };
//   Container().BindFactory<GoalCollect::Factory>();           // in an installer
//   std::unique_ptr<GoalCollect> goal = factory.Create(3, "wood");
//
// Convention: the creation arguments come first, in the factory's order; a
// plain product takes them first in its constructor, then its Inject list; a
// component product takes them first in its most derived Construct, then its
// dependencies. A plain product is handed to the caller (std::unique_ptr); a
// component product is owned by its scene object (a pointer). Either way the
// product takes no part in the container's initialise/tick/dispose.
// Create on a factory that BindFactory did not make throws DiException.

#include "platform/di/DiException.h"
#include "platform/di/detail/TypeList.h"
#include "platform/meta/TypeName.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace platform::engine {
class Component;
}

namespace platform::di {

// What Create hands out: a pointer for components, std::unique_ptr otherwise.
template <class TValue>
using FactoryProduct =
    std::conditional_t<std::is_base_of_v<engine::Component, TValue>, TValue*, std::unique_ptr<TValue>>;

// The interface of custom factories (BindFactory<F>().FromFactory<Custom>()).
// Unlike PlaceholderFactory it needs its value type complete.
template <class TValue, class... TArgs>
class IFactory {
public:
    using Value = TValue;
    using Arguments = detail::TypeList<TArgs...>;

    virtual ~IFactory() = default;
    virtual FactoryProduct<TValue> Create(TArgs... args) = 0;
};

namespace detail {
struct FactoryAccess;
}

template <class TValue, class... TArgs>
class PlaceholderFactory {
public:
    static_assert(sizeof...(TArgs) <= 6, "a placeholder factory takes at most 6 creation arguments");
    using Value = TValue;
    using Arguments = detail::TypeList<TArgs...>;

    virtual ~PlaceholderFactory() = default;

    // FactoryProduct<TValue>; the type is formed here, where TValue is complete.
    auto Create(TArgs... args) {
        if (!_create) {
            throw DiException("'" + std::string(meta::TypeName(typeid(*this))) +
                              "' was not made by BindFactory; it cannot create anything");
        }
        void* made = _create(std::move(args)...);
        if constexpr (std::is_base_of_v<engine::Component, TValue>) {
            return static_cast<TValue*>(made);
        } else {
            return std::unique_ptr<TValue>(static_cast<TValue*>(made));
        }
    }

private:
    friend struct detail::FactoryAccess;
    // Hands over a new product (plain products: ownership with it).
    std::function<void*(TArgs...)> _create;
};

namespace detail {
struct FactoryAccess {
    template <class TValue, class... TArgs, class F>
    static void SetCreate(PlaceholderFactory<TValue, TArgs...>& factory, F&& create) {
        factory._create = std::forward<F>(create);
    }
};
}  // namespace detail

}  // namespace platform::di
