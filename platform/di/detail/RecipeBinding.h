#pragma once
// Container-internal: what factory and memory-pool bindings share. Not for game code.

#include "platform/di/DiException.h"
#include "platform/di/detail/Binding.h"
#include "platform/di/detail/Providers.h"
#include "platform/meta/TypeName.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::di::detail {

// Yields one TMade per request (a factory or a pool, built through its Inject
// list), which then makes its products from TRecipe. TRecipe carries `problem`
// (thrown on Provide and reported by Requires), `requirements` (of the
// products), `describe` and `makesObjects`. Prepare wires the new TMade to the
// recipe before the container takes ownership of it.
template <class TMade, class TRecipe>
class RecipeProvider : public Provider {
public:
    void Provide(DiContainer& owner, Binding& binding, std::vector<Instance>& out) final {
        if (!_recipe->problem.empty()) throw DiException(_recipe->problem);
        std::unique_ptr<TMade> made = MakeInjected<TMade>(owner);
        Prepare(owner, binding, *made);
        TMade* raw = made.get();
        ContainerAccess::Own(owner, std::move(made));
        out.push_back(Instance{raw, {}});
    }
    Requirements Requires() const final {
        Requirements requirements = RequirementsOf<TMade>();
        if (!_recipe->problem.empty()) requirements.problem = _recipe->problem;
        if (_recipe->requirements) requirements.Append(_recipe->requirements(), ProductsDeferred());
        return requirements;
    }
    std::string Describe() const final {
        return std::string(_kind) + " " + std::string(meta::TypeName<TMade>()) + " of " + _recipe->describe;
    }
    bool MakesNew() const final { return true; }
    bool IsPlainNew() const final { return true; }
    bool MakesSceneObjects() const final { return _recipe->makesObjects; }

protected:
    RecipeProvider(const char* kind, std::shared_ptr<TRecipe> recipe) : _kind(kind), _recipe(std::move(recipe)) {}
    virtual void Prepare(DiContainer& owner, Binding& binding, TMade& made) = 0;
    // Whether the products' own dependencies are needed only later, not when TMade is made.
    virtual bool ProductsDeferred() const = 0;

    const char* _kind;
    std::shared_ptr<TRecipe> _recipe;
};

// The chain calls that factory and pool binders share; each returns a copy of
// the TBinder it was called on, so the chain goes on with TBinder's own calls.
// The object options are made on first use and apply to products that are
// scene objects.
template <class TBinder>
class RecipeBinderBase {
public:
    TBinder WithId(std::string id) const {
        _binding->id = std::move(id);
        return Self();
    }
    TBinder NonLazy() const {
        _binding->nonLazy = true;
        return Self();
    }
    template <class... TConsumers>
    TBinder WhenInjectedInto() const {
        (_binding->whenInjectedInto.push_back(meta::TypeId::Of<TConsumers>()), ...);
        return Self();
    }

    TBinder WithGameObjectName(std::string name) const {
        Options().name = std::move(name);
        return Self();
    }
    TBinder UnderTransform(engine::SceneObject& parent) const {
        Options().parent = &parent;
        Options().hasParent = true;
        return Self();
    }
    TBinder UnderTransform(std::function<engine::SceneObject*(DiContainer&)> parent) const {
        Options().parentGetter = std::move(parent);
        return Self();
    }
    TBinder UnderTransformGroup(std::string name) const {
        Options().group = std::move(name);
        return Self();
    }

protected:
    RecipeBinderBase(DiContainer& container, Binding& binding) : _container(&container), _binding(&binding) {}

    TBinder Self() const { return static_cast<const TBinder&>(*this); }
    ObjectOptions& Options() const {
        if (!_binding->objectOptions) _binding->objectOptions = std::make_shared<ObjectOptions>();
        return *_binding->objectOptions;
    }

    DiContainer* _container;
    Binding* _binding;
};

}  // namespace platform::di::detail
