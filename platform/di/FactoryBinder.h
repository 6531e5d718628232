/*
 * Describes how a factory's products are made and connects that description to the factory object.
 * DefaultFactoryRecipe picks a starting recipe at compile time, and the chain methods of
 * FactoryBinder overwrite it in place through Reset. FactoryProvider's Prepare gives the factory a
 * creation function that reads its recipe on every call and makes the product in the owning
 * container. Binder and provider both hold their recipe by shared pointer, so a pair given the
 * same one sees the same edits.
 */
#pragma once
// The chain a factory binding is written with (DiContainer::BindFactory):
//
//   Container().BindFactory<GoalCollect::Factory>();                       // new GoalCollect(args..., Inject...)
//   Container().BindFactory<IGoal::Factory>().To<GoalCollect>();
//   Container().BindFactory<Box::Factory>().FromComponentInNewPrefab(boxTemplate).UnderTransformGroup("Boxes");
//   Container().BindFactory<Worker::Factory>().FromMethod([](DiContainer& c, int index) { ... });
//
// The factory itself is one object per binding, made on first use (or at
// build with NonLazy); its products are made in the binding's container.

#include "platform/di/PlaceholderFactory.h"
#include "platform/di/detail/Binding.h"
#include "platform/di/detail/Providers.h"
#include "platform/di/detail/RecipeBinding.h"
#include "platform/engine/scene/Template.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace platform::di {

namespace detail {

template <class TValue, class... TArgs>
struct FactoryRecipe {
    using Product = FactoryProduct<TValue>;
    std::function<Product(DiContainer&, const ObjectOptions*, TArgs...)> make;
    // Empty when nothing can be stated in advance, as after FromMethod; test it before calling.
    std::function<Requirements()> requirements;
    std::string describe;
    // Set while the recipe has no way to make a product; make is empty then, and Reset clears the
    // text.
    std::string problem;
    bool makesObjects = false;
};

// Records an impossible default as text instead of failing to compile, because the chain may still
// name a way with To or a From method. Components are tested first, so one with a usable
// constructor is still refused here.
template <class TValue, class... TArgs>
std::shared_ptr<FactoryRecipe<TValue, TArgs...>> DefaultFactoryRecipe() {
    auto recipe = std::make_shared<FactoryRecipe<TValue, TArgs...>>();
    const std::string name(meta::TypeName<TValue>());
    recipe->describe = name;
    if constexpr (std::is_base_of_v<engine::Component, TValue>) {
        recipe->problem = "the factory of component '" + name +
                          "' needs FromComponentInNewPrefab or FromNewComponentOnNewGameObject";
    } else if constexpr (std::is_abstract_v<TValue>) {
        recipe->problem = "the factory of '" + name + "' needs To<T>() naming the class to make";
    } else if constexpr (InjectAccess::HasInjectList<TValue>() || InjectAccess::CanMake<TValue, TArgs&&...>()) {
        // Reached when the value has an Inject list or its constructor accepts the creation
        // arguments alone. With arguments <int>, a class that has only a constructor (int, A&) and
        // no list falls through to the problem below.
        recipe->make = [](DiContainer& container, const ObjectOptions*, TArgs... args) {
            return FactoryProduct<TValue>(MakeInjected<TValue>(container, std::move(args)...));
        };
        recipe->requirements = [] { return RequirementsOf<TValue>(); };
    } else {
        recipe->problem = "'" + name +
                          "' cannot be made from the factory's creation arguments alone: declare `using Inject = "
                          "platform::di::Inject<...>;` for the rest";
    }
    return recipe;
}

template <class TFactory, class TValue, class... TArgs>
class FactoryProvider final : public RecipeProvider<TFactory, FactoryRecipe<TValue, TArgs...>> {
public:
    using Recipe = FactoryRecipe<TValue, TArgs...>;
    explicit FactoryProvider(std::shared_ptr<Recipe> recipe)
        : RecipeProvider<TFactory, Recipe>("factory", std::move(recipe)) {}

private:
    // The lambda shares ownership of the recipe but holds the container by plain address, so the
    // factory must not create once the container is gone. It reads recipe->make at each call, not
    // once here.
    void Prepare(DiContainer& owner, Binding& binding, TFactory& factory) override {
        FactoryAccess::SetCreate(
            static_cast<PlaceholderFactory<TValue, TArgs...>&>(factory),
            [recipe = this->_recipe, container = &owner, options = binding.objectOptions](TArgs... args) -> void* {
                if constexpr (std::is_base_of_v<engine::Component, TValue>) {
                    return recipe->make(*container, options.get(), std::move(args)...);
                } else {
                    // The pointer travels as void*, so it must start out as a pointer to the
                    // factory's value type: make has already converted a derived product to that.
                    // The release hands ownership to whoever receives the pointer.
                    return recipe->make(*container, options.get(), std::move(args)...).release();
                }
            });
    }
    bool ProductsDeferred() const override { return true; }
};

}  // namespace detail

template <class TFactory, class Arguments = typename TFactory::Arguments>
class FactoryBinder;

// Unpacks the factory's Arguments into TArgs: TypeList<int, bool> gives recipes that take an int
// and a bool after the container and the options.
template <class TFactory, class... TArgs>
class FactoryBinder<TFactory, detail::TypeList<TArgs...>>
    : public detail::RecipeBinderBase<FactoryBinder<TFactory, detail::TypeList<TArgs...>>> {
public:
    using Value = typename TFactory::Value;
    using Product = FactoryProduct<Value>;
    using Recipe = detail::FactoryRecipe<Value, TArgs...>;

    FactoryBinder(DiContainer& container, detail::Binding& binding, std::shared_ptr<Recipe> recipe)
        : detail::RecipeBinderBase<FactoryBinder>(container, binding), _recipe(std::move(recipe)) {}

    // Products of class C: new C(args..., C's Inject list), then its Construct chain.
    template <class C>
    FactoryBinder To() const {
        static_assert(std::is_convertible_v<C*, Value*>, "To<C>(): C must derive from the factory's value type");
        static_assert(std::is_same_v<C, Value> || std::has_virtual_destructor_v<Value>,
                      "To<C>(): the value type needs a virtual destructor, as the caller deletes C through it");
        static_assert(!std::is_base_of_v<engine::Component, C>,
                      "a component product comes from FromComponentInNewPrefab or FromNewComponentOnNewGameObject");
        Reset(std::string(meta::TypeName<C>()), false,
              [](DiContainer& container, const detail::ObjectOptions*, TArgs... args) {
                  return Product(detail::MakeInjected<C>(container, std::move(args)...));
              },
              [] { return detail::RequirementsOf<C>(); });
        return *this;
    }
    // f(DiContainer&, TArgs...) returning the product.
    template <class F>
    FactoryBinder FromMethod(F make) const {
        static_assert(std::is_invocable_r_v<Product, F&, DiContainer&, TArgs...>,
                      "FromMethod: f(DiContainer&, creation arguments...) must return the factory's product");
        // The callable is kept in the recipe and called as mutable, so state it holds carries over
        // between products. No requirements are given, since its type can't tell what it resolves
        // from the container.
        Reset("method", false,
              [make](DiContainer& container, const detail::ObjectOptions*, TArgs... args) mutable {
                  return Product(make(container, std::move(args)...));
              },
              {});
        return *this;
    }
    // A custom factory (an IFactory of the same value and arguments), made by
    // the container on the first Create and kept by it.
    template <class TCustom>
    FactoryBinder FromFactory() const {
        static_assert(std::is_base_of_v<IFactory<Value, TArgs...>, TCustom>,
                      "FromFactory: the custom factory must implement IFactory with the same value and arguments");
        // The slot sits behind a shared pointer because copying a std::function copies its
        // captures; every copy then finds the custom factory that the first Create made.
        auto slot = std::make_shared<TCustom*>(nullptr);
        Reset("custom factory " + std::string(meta::TypeName<TCustom>()), false,
              [slot](DiContainer& container, const detail::ObjectOptions*, TArgs... args) {
                  if (*slot == nullptr) {
                      auto custom = detail::MakeInjected<TCustom>(container);
                      *slot = custom.get();
                      detail::ContainerAccess::Own(container, std::move(custom));
                  }
                  return (*slot)->Create(std::move(args)...);
              },
              [] { return detail::RequirementsOf<TCustom>(); });
        return *this;
    }
    // A new component on a new scene object; the creation arguments go first
    // to its Construct.
    FactoryBinder FromNewComponentOnNewGameObject() const {
        CheckComponentProduct();
        // The count passed to RequirementsOf covers the leading Construct parameters the caller
        // supplies: with one creation argument, the first parameter is not a dependency to look
        // up.
        Reset("new component " + std::string(meta::TypeName<Value>()), true,
              [](DiContainer& container, const detail::ObjectOptions* options, TArgs... args) -> Product {
                  return &detail::MakeComponentOnNewObject<Value>(container, options, std::move(args)...);
              },
              [] { return detail::RequirementsOf<Value>(sizeof...(TArgs)); });
        return *this;
    }
    // The first Value of a new instance of the template, made inactive,
    // injected (its own object context built; the creation arguments go first
    // to the product's Construct), then activated as authored.
    FactoryBinder FromComponentInNewPrefab(engine::Template prefab) const {
        CheckComponentProduct();
        Reset("component " + std::string(meta::TypeName<Value>()) + " of a new '" + prefab.name() + "'", true,
              [prefab](DiContainer& container, const detail::ObjectOptions* options, TArgs... args) -> Product {
                  return &detail::MakeFromPrefab<Value>(container, prefab, options, std::move(args)...);
              },
              [] { return detail::RequirementsOf<Value>(sizeof...(TArgs)); });
        return *this;
    }

private:
    // A class template's member body is checked only where it is used, so the binder of a plain
    // class compiles as long as neither component method is called on it.
    static constexpr void CheckComponentProduct() {
        static_assert(std::is_base_of_v<engine::Component, Value>, "the factory's value type must be a component here");
    }
    // Replaces every field, so the last choice in a chain wins and nothing of an earlier one
    // remains. It can be const because it changes the recipe behind the pointer; the binder copies
    // the chain returns edit that same recipe.
    template <class Make>
    void Reset(std::string describe, bool makesObjects, Make make, std::function<detail::Requirements()> requirements) const {
        _recipe->make = std::move(make);
        _recipe->requirements = std::move(requirements);
        _recipe->describe = std::move(describe);
        _recipe->problem.clear();
        _recipe->makesObjects = makesObjects;
    }

    std::shared_ptr<Recipe> _recipe;
};

}  // namespace platform::di
