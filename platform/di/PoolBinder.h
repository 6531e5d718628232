/*
 * Records how a memory pool sizes itself and makes its items, and turns that record into a working
 * pool. The binder's calls write into a PoolRecipe held by shared_ptr; the provider holds a recipe
 * the same way and reads it when the pool is prepared and again for each item made or destroyed.
 * Prepare wraps the recipe in a create and a destroy function and gives them to the pool. The
 * sizes are copied into the pool at that point, so sizing calls must come before the pool's first
 * use.
 */
#pragma once
// The chain a memory-pool binding is written with (DiContainer::BindMemoryPool):
//
//   Container().BindMemoryPool<Bubble::Pool>().WithInitialSize(4);            // plain items: new Bubble
//   Container().BindMemoryPool<UIHint::Pool>().WithInitialSize(2).NonLazy()
//       .FromComponentInNewPrefab(hintTemplate).UnderTransformGroup("Hints");
//   Container().BindMemoryPool<TeamItem::Pool>().FromNewPrefabInstaller<TeamItemInstaller>(teamTemplate)
//       .UnderTransform([](DiContainer& c) { return &c.Resolve<TeamsList>().Content(); });
//
// The pool is one object per binding, made on first use (at build with
// NonLazy), with its initial items; the container disposes it at teardown.
// Items are made in the binding's container.

#include "platform/di/Installer.h"
#include "platform/di/MemoryPool.h"
#include "platform/di/MemoryPoolSettings.h"
#include "platform/di/detail/Binding.h"
#include "platform/di/detail/Providers.h"
#include "platform/di/detail/RecipeBinding.h"
#include "platform/engine/scene/Template.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace platform::di {

namespace detail {

// Owns the plain items of one pool, which itself handles bare pointers. Erasing an entry gives up
// the item; entries still present, items that are out included, go with the store.
template <class TItem>
struct PlainItemStore {
    std::unordered_map<TItem*, std::unique_ptr<OwnedBase>> items;
};

template <class TItem>
struct PoolRecipe {
    MemoryPoolSettings settings;
    // The store is passed in so that plain items can be recorded there; makers of component items
    // ignore it.
    std::function<TItem*(DiContainer&, const ObjectOptions*, PlainItemStore<TItem>&)> make;
    std::function<void(TItem*, PlainItemStore<TItem>&)> destroy;
    // May be empty: FromNewPrefabInstaller sets no function here, so test it before calling.
    std::function<Requirements()> requirements;
    std::string describe;
    // Why items cannot be made yet; empty once a To or From call has chosen a way.
    std::string problem;
    bool makesObjects = false;
};

template <class TItem, class C>
void SetPlainItems(PoolRecipe<TItem>& recipe) {
    recipe.make = [](DiContainer& container, const ObjectOptions*, PlainItemStore<TItem>& store) -> TItem* {
        std::unique_ptr<C> item = MakeInjected<C>(container);
        C* raw = item.get();
        // The key is raw converted to TItem*, the same pointer the pool later passes to destroy,
        // so the erase matches even where the TItem base sits at an offset inside C. Owned<C>
        // keeps the concrete type.
        store.items.emplace(raw, std::make_unique<Owned<C>>(std::move(item)));
        return raw;
    };
    recipe.destroy = [](TItem* item, PlainItemStore<TItem>& store) { store.items.erase(item); };
    recipe.requirements = [] { return RequirementsOf<C>(); };
    recipe.describe = "new " + std::string(meta::TypeName<C>());
    recipe.problem.clear();
    recipe.makesObjects = false;
}

// The recipe before any To or From call. An item that cannot be made by default gets a problem
// text and no make function, so the binding can still be completed by a later call in the chain.
template <class TItem>
std::shared_ptr<PoolRecipe<TItem>> DefaultPoolRecipe() {
    auto recipe = std::make_shared<PoolRecipe<TItem>>();
    const std::string name(meta::TypeName<TItem>());
    recipe->describe = name;
    if constexpr (std::is_base_of_v<engine::Component, TItem>) {
        recipe->problem = "the pool of component '" + name +
                          "' needs FromComponentInNewPrefab, FromNewPrefabInstaller or FromNewComponentOnNewGameObject";
    } else if constexpr (CanAutoMake<TItem>()) {
        SetPlainItems<TItem, TItem>(*recipe);
    } else {
        recipe->problem = "the pool's item '" + name + "' cannot be built: it needs To<T>() or an Inject list";
    }
    return recipe;
}

template <class TPool>
class PoolProvider final : public RecipeProvider<TPool, PoolRecipe<typename TPool::Item>> {
public:
    using Item = typename TPool::Item;
    explicit PoolProvider(std::shared_ptr<PoolRecipe<Item>> recipe)
        : RecipeProvider<TPool, PoolRecipe<Item>>("pool", std::move(recipe)) {}

private:
    void Prepare(DiContainer& owner, Binding& binding, TPool& pool) override {
        // Both functions below share the store and are moved into the pool, so it lives as long as
        // the pool does. A plain item that is still out is freed with the pool; its pointer must
        // not be used after that.
        auto store = std::make_shared<PlainItemStore<Item>>();
        PoolItemSource<Item> source;
        // The container is held by plain address, so it must outlive any Spawn that makes a new
        // item.
        source.create = [recipe = this->_recipe, container = &owner, options = binding.objectOptions, store] {
            return recipe->make(*container, options.get(), *store);
        };
        source.destroy = [recipe = this->_recipe, store](Item* item) { recipe->destroy(item, *store); };
        // Makes the initial items inside this call: with WithInitialSize(4), make runs four times
        // here, and an exception from any of them leaves through Prepare.
        PoolAccess::Setup(pool, this->_recipe->settings, std::move(source));
    }
    // Initial items are made with the pool; the others later.
    bool ProductsDeferred() const override { return this->_recipe->settings.InitialSize == 0; }
};

}  // namespace detail

// Each call changes the shared recipe and returns a copy of the binder that points to the same
// one, which is why the methods can be const. The last call of a kind wins: To<A>() followed by
// To<B>() makes items of B.
template <class TPool>
class PoolBinder : public detail::RecipeBinderBase<PoolBinder<TPool>> {
public:
    using Item = typename TPool::Item;
    using Recipe = detail::PoolRecipe<Item>;

    PoolBinder(DiContainer& container, detail::Binding& binding, std::shared_ptr<Recipe> recipe)
        : detail::RecipeBinderBase<PoolBinder>(container, binding), _recipe(std::move(recipe)) {}

    // Zero or a negative size makes nothing up front.
    PoolBinder WithInitialSize(int size) const {
        _recipe->settings.InitialSize = size;
        return *this;
    }
    // Limits the kept items, not those that are out. With a size of 2, an item returned while two
    // are kept is destroyed.
    PoolBinder WithMaxSize(int size) const {
        _recipe->settings.MaxSize = size;
        return *this;
    }
    // `size` items up front and never more.
    PoolBinder WithFixedSize(int size) const {
        // With a size of 3, a fourth Spawn while three items are out throws DiException. A later
        // ExpandBy call lets the pool grow again.
        _recipe->settings.InitialSize = size;
        _recipe->settings.Expand = MemoryPoolSettings::ExpandMethod::Disabled;
        return *this;
    }
    PoolBinder ExpandByOneAtATime() const {
        // This is the default, so the call matters only after another growth setting.
        _recipe->settings.Expand = MemoryPoolSettings::ExpandMethod::OneAtATime;
        return *this;
    }
    PoolBinder ExpandByDoubling() const {
        // Grows by the total, items that are out included, and by at least one. With 4 out and
        // none kept, a Spawn makes 4 more, hands out one and keeps 3.
        _recipe->settings.Expand = MemoryPoolSettings::ExpandMethod::Doubling;
        return *this;
    }

    // Plain items of class C (deriving from the item type).
    template <class C>
    PoolBinder To() const {
        // Also rejects a private or ambiguous base, which could not be converted to the pool's
        // pointer type.
        static_assert(std::is_convertible_v<C*, Item*>, "To<C>(): C must derive from the pool's item type");
        static_assert(!std::is_base_of_v<engine::Component, C>, "component items come from a From... method");
        detail::SetPlainItems<Item, C>(*_recipe);
        return *this;
    }
    PoolBinder FromNewComponentOnNewGameObject() const {
        CheckComponentItem();
        SetComponentItems("new component " + std::string(meta::TypeName<Item>()),
                          [](DiContainer& container, const detail::ObjectOptions* options) -> Item* {
                              return &detail::MakeComponentOnNewObject<Item>(container, options);
                          },
                          [] { return detail::RequirementsOf<Item>(); });
        return *this;
    }
    PoolBinder FromComponentInNewPrefab(engine::Template prefab) const {
        CheckComponentItem();
        SetComponentItems("component " + std::string(meta::TypeName<Item>()) + " of a new '" + prefab.name() + "'",
                          [prefab](DiContainer& container, const detail::ObjectOptions* options) -> Item* {
                              // The template is captured by value because items may be made long
                              // after the binding statement has ended.
                              return &detail::MakeFromPrefab<Item>(container, prefab, options);
                          },
                          [] { return detail::RequirementsOf<Item>(); });
        return *this;
    }
    // Each item on a new instance of the template in its own sub-container,
    // filled by TInstaller (built with `installerArgs`, then its Inject list).
    template <class TInstaller, class... Args>
    PoolBinder FromNewPrefabInstaller(engine::Template prefab, Args... installerArgs) const {
        CheckComponentItem();
        static_assert(std::is_base_of_v<Installer, TInstaller>, "FromNewPrefabInstaller needs an Installer");
        SetComponentItems(std::string(meta::TypeName<Item>()) + " of a new '" + prefab.name() + "' installed by " +
                              std::string(meta::TypeName<TInstaller>()),
                          [prefab, installerArgs...](DiContainer& container, const detail::ObjectOptions* options) -> Item* {
                              // A fresh installer is built for each item, from the copies of the
                              // arguments kept in the function, so state one installer gathers
                              // does not reach the next item.
                              return &detail::MakeFromPrefabInstaller<Item>(
                                  container, prefab, options, detail::MakeInjected<TInstaller>(container, installerArgs...));
                          },
                          {});
        return *this;
    }

private:
    // The assertion sits in a member of a class template, so it is checked only where a From
    // method is used; plain item pools can still use the rest of the binder.
    static constexpr void CheckComponentItem() {
        static_assert(std::is_base_of_v<engine::Component, Item>,
                      "component items need a ComponentMemoryPool of a component type");
    }
    template <class Make>
    void SetComponentItems(std::string describe, Make make, std::function<detail::Requirements()> requirements) const {
        // Drops the store from the call: a component is owned by its scene object.
        _recipe->make = [make = std::move(make)](DiContainer& container, const detail::ObjectOptions* options,
                                                 detail::PlainItemStore<Item>&) { return make(container, options); };
        // Destroys the whole scene object, so other components on it go with the pooled one.
        _recipe->destroy = [](Item* item, detail::PlainItemStore<Item>&) { engine::Object::Destroy(&item->gameObject()); };
        _recipe->requirements = std::move(requirements);
        _recipe->describe = std::move(describe);
        // Clears the text that DefaultPoolRecipe sets for component items.
        _recipe->problem.clear();
        _recipe->makesObjects = true;
    }

    std::shared_ptr<Recipe> _recipe;
};

}  // namespace platform::di
