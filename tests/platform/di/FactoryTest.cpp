// Placeholder factories: creation arguments first, the rest from the
// container; plain products to the caller, component products on their objects.

#include "DiTestSupport.h"

#include "platform/di/ComponentRegistration.h"
#include "platform/di/InstallerComponent.h"
#include "platform/di/ObjectContext.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace platform::di;
using namespace platform::engine;
using di_test::DiTest;
using di_test::Note;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

struct Stock {
    int wood = 10;
};

// Abstract product type. A factory for it can't construct anything until its binding says which
// class to make or which method to call.
class IGoal {
public:
    virtual ~IGoal() = default;
    virtual std::string Describe() const = 0;
    // The template arguments are the product and then the arguments of Create, here an int and a
    // string. The empty subclass gives the factory a type of its own, which can be bound and asked
    // for by name.
    class Factory : public PlaceholderFactory<IGoal, int, std::string> {};
};

class CollectGoal final : public IGoal {
public:
    using Inject = platform::di::Inject<Stock&>;
    // Parameter order is a contract: the creation arguments come first, in the order of the
    // factory's list, then the injected ones. Inject names only the latter, so adding a dependency
    // means extending both the end of this list and Inject.
    CollectGoal(int count, std::string resource, Stock& stock)
        : count(count), resource(std::move(resource)), stock(stock) {}
    std::string Describe() const override {
        return std::to_string(count) + " " + resource + " of " + std::to_string(stock.wood);
    }
    class Factory : public PlaceholderFactory<CollectGoal, int, std::string> {};
    int count;
    std::string resource;
    // Refers to the container's Stock and doesn't copy it, so Describe must not be called once
    // that Stock is gone, even though the caller owns the goal.
    Stock& stock;
};

// Receives its factories as ordinary constructor dependencies, so it can make goals without
// knowing the container.
class Planner {
public:
    using Inject = platform::di::Inject<CollectGoal::Factory&, IGoal::Factory&>;
    Planner(CollectGoal::Factory& collect, IGoal::Factory& goals) : collect(collect), goals(goals) {}
    CollectGoal::Factory& collect;
    IGoal::Factory& goals;
};

TEST_F(DiTest, FactoryProductsGetCreationArgumentsFirstThenTheirDependencies) {
    DiContainer container;
    container.Bind<Stock>().AsSingle();
    container.BindFactory<CollectGoal::Factory>();
    // IGoal is abstract, so To names the class to construct. CollectGoal::Factory above needs no
    // such step because its product is already concrete.
    container.BindFactory<IGoal::Factory>().To<CollectGoal>();
    container.Bind<Planner>().AsSingle();
    container.Build();

    Planner& planner = container.Resolve<Planner>();
    // 3 and "wood" fill count and resource, and the container adds its Stock, whose wood is 10,
    // giving "3 wood of 10". The product comes back as a unique_ptr, so the caller owns it.
    std::unique_ptr<CollectGoal> goal = planner.collect.Create(3, "wood");
    EXPECT_EQ(goal->Describe(), "3 wood of 10");
    // Each Create makes a new object, although the factory itself is shared.
    std::unique_ptr<CollectGoal> other = planner.collect.Create(1, "stone");
    EXPECT_NE(goal.get(), other.get());
    std::unique_ptr<IGoal> viaInterface = planner.goals.Create(2, "gold");
    EXPECT_EQ(viaInterface->Describe(), "2 gold of 10");
}

TEST_F(DiTest, FactoryFromMethodAndAnUnboundFactory) {
    DiContainer container;
    // The method gets the container first and then the arguments of Create. It may change them
    // before passing them on: 2 becomes 20 and "ore" becomes "ore!". Instantiate still fills in
    // the Stock, which can be bound later than the factory because the method runs only on Create.
    container.BindFactory<IGoal::Factory>().FromMethod([](DiContainer& c, int count, std::string resource) {
        return std::unique_ptr<IGoal>(c.Instantiate<CollectGoal>(count * 10, resource + "!"));
    });
    container.Bind<Stock>().AsSingle();
    container.Build();
    EXPECT_EQ(container.Resolve<IGoal::Factory>().Create(2, "ore")->Describe(), "20 ore! of 10");

    // A factory constructed by hand has no container behind it, so Create throws a DiException and
    // doesn't return null.
    IGoal::Factory loose;
    EXPECT_THROW(loose.Create(1, "x"), DiException);
}

// Build checks what a factory's product would need, even though nothing has called Create. A
// missing Stock therefore shows at start-up and not at the first product.
TEST_F(DiTest, AFactoryProductsMissingDependencyFailsTheBuild) {
    DiContainer container;
    container.BindFactory<CollectGoal::Factory>();
    try {
        container.Build();
        FAIL() << "expected a DiException";
    } catch (const DiException& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("No binding for '(anonymous namespace)::Stock' needed by '(anonymous namespace)::CollectGoal'"));
    }
}

// A component product: the creation argument goes first to its Construct.
class Worker : public Behaviour {
public:
    class Factory : public PlaceholderFactory<Worker, int> {};
    // Takes index from Create and stock from the container. It runs before Awake, so Awake can
    // already use both.
    void Construct(int index, Stock& stock) {
        this->index = index;
        this->stock = &stock;
        Note("Worker.Construct " + std::to_string(index));
    }
    void Awake() override { Note("Worker.Awake " + std::to_string(index)); }
    // Holds -1 until Construct runs, so an instance that was never injected can't be mistaken for
    // a worker with a real index.
    int index = -1;
    Stock* stock = nullptr;
};

// In the worker's own sub-container (an object context on the template).
class Legs {
public:
    using Inject = platform::di::Inject<Stock&>;
    explicit Legs(Stock& stock) : stock(stock) {}
    Stock& stock;
};
// Needs Legs, which is bound only in the worker's sub-container, so its injection has to come from
// there and not from the outer container.
class LegsUser : public Component {
public:
    void Construct(Legs& legs) { this->legs = &legs; }
    Legs* legs = nullptr;
};
class LegsInstaller : public InstallerComponent {
public:
    void InstallBindings() override { Container().Bind<Legs>().AsSingle(); }
};

TEST_F(DiTest, ComponentFactoryMakesAnInjectedTemplateInstanceWithItsSubContainer) {
    // The template below refers to component types by these strings, so they have to be registered
    // before an instance is made from it.
    RegisterComponent<Worker>(host().Components(), "Worker");
    RegisterComponent<LegsUser>(host().Components(), "LegsUser");
    RegisterComponent<LegsInstaller>(host().Components(), "LegsInstaller");
    RegisterContextComponents(host().Components());
    // The context, its installer and the worker sit on the root, while LegsUser sits on a child.
    // This shows that the sub-container also injects objects below the one that carries the
    // context.
    Template worker = Template::Parse(R"({"objects": [{"name": "Worker", "components": [
        {"type": "ObjectContext"}, {"type": "LegsInstaller"}, {"type": "Worker"}],
        "children": [{"name": "Body", "components": [{"type": "LegsUser"}]}]}]})",
                                      "worker");
    DiContainer container;
    container.Bind<Stock>().AsSingle();
    container.BindFactory<Worker::Factory>().FromComponentInNewPrefab(worker).UnderTransformGroup("Workers");
    container.Build();

    // Component products come back as a raw pointer, because the scene object they sit on owns
    // them.
    Worker* made = container.Resolve<Worker::Factory>().Create(4);
    EXPECT_EQ(made->index, 4);
    EXPECT_EQ(made->stock, &container.Resolve<Stock>());
    EXPECT_EQ(made->gameObject().parent()->name(), "Workers");
    EXPECT_THAT(journal, ElementsAre("Worker.Construct 4", "Worker.Awake 4"));

    // The worker's own sub-container, a child of the factory's container.
    DiContainer* sub = made->gameObject().GetComponent<ObjectContext>()->Container();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->Parent(), &container);
    LegsUser& body = *made->gameObject().Find("Body")->GetComponent<LegsUser>();
    EXPECT_EQ(body.legs, &sub->Resolve<Legs>());
    // Legs was made in the sub-container, but its Stock isn't bound there, so the lookup went on
    // to the parent and found the shared one.
    EXPECT_EQ(&body.legs->stock, &container.Resolve<Stock>());
    // Lookup goes from child to parent and not the other way, so the outer container can't see
    // Legs.
    EXPECT_THROW(container.Resolve<Legs>(), DiException);

    Worker* second = container.Resolve<Worker::Factory>().Create(5);
    // Each product gets a sub-container of its own, so bindings such as Legs aren't shared between
    // workers.
    EXPECT_NE(second->gameObject().GetComponent<ObjectContext>()->Container(), sub);
}

}  // namespace
