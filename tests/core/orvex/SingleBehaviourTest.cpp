/*
 * Tests a base class that gives a component type one shared instance, reached through static
 * methods. Instance finds or creates the component, while SafeInstance and HasInstance only report
 * what is already known. The tests follow that instance through creation, scene loads and
 * destruction, and check the optional interface type under which it can be handed out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "core/orvex/SingleBehaviour.h"
#include "platform/engine/scene/Scenes.h"
#include "tests/core/LogTestSupport.h"
#include "tests/support/HostFixture.h"

namespace single_test {

class Context final : public Orvex::Utils::SingleBehaviour<Context> {
public:
    // Counts Init calls, to tell an instance made by Instance from one that was only found.
    int initCalls = 0;

protected:
    void Init() override { ++initCalls; }
};

class IService {
public:
    virtual ~IService() = default;
    virtual int Answer() const = 0;
};

// The second template argument is the type Instance returns, so the class must also derive from
// it.
class Service final : public Orvex::Utils::SingleBehaviour<Service, IService>, public IService {
public:
    int Answer() const override { return 42; }
};

class IUnrelated {
public:
    virtual ~IUnrelated() = default;
};

// Names an interface it does not implement. This compiles, and the mismatch shows as std::bad_cast
// on the first call of Instance.
class NotUnrelated final : public Orvex::Utils::SingleBehaviour<NotUnrelated, IUnrelated> {};

}  // namespace single_test

namespace {

using namespace platform::engine;
using single_test::Context;

class SingleBehaviourTest : public test_support::HostFixture {};

TEST_F(SingleBehaviourTest, InstanceCreatesOnePersistentObjectAndInitsItOnce) {
    EXPECT_FALSE(Context::HasInstance());
    EXPECT_EQ(Context::SafeInstance(), nullptr);

    Context& first = Context::Instance();
    EXPECT_EQ(first.name(), "[Context]");
    EXPECT_EQ(first.initCalls, 1);
    EXPECT_EQ(&Context::Instance(), &first);
    EXPECT_EQ(Context::SafeInstance(), &first);
    EXPECT_EQ(first.initCalls, 1);

    Scenes::LoadScene("empty");
    Step();
    ASSERT_TRUE(Context::HasInstance());
    EXPECT_EQ(&Context::Instance(), &first);
    // Being moved to the scene for kept objects is what lets it survive the load above.
    EXPECT_EQ(first.gameObject().scene(), Scenes::keptObjectsScene());
}

TEST_F(SingleBehaviourTest, ASceneInstanceIsFoundOnlyByInstanceAndNotInited) {
    Context& placed = SceneObject::Create("Placed").AddComponent<Context>();
    EXPECT_EQ(Context::SafeInstance(), nullptr);
    EXPECT_FALSE(Context::HasInstance());

    // Instance searches the scene before it creates anything. The placed component is adopted
    // under its own name, without Init, and from then on SafeInstance knows it too.
    EXPECT_EQ(&Context::Instance(), &placed);
    EXPECT_EQ(placed.initCalls, 0);
    EXPECT_EQ(placed.name(), "Placed");
    // The creation hook ran for the placed one too: it survives a scene load.
    Scenes::LoadScene("empty");
    EXPECT_EQ(Context::SafeInstance(), &placed);
}

TEST_F(SingleBehaviourTest, AfterDestructionSafeInstanceIsNoneAndInstanceMakesANewOne) {
    Context& first = Context::Instance();
    // The plain reference dangles once the object is destroyed, so the check goes through an
    // ObjectRef.
    const ObjectRef<Context> firstRef(first);
    Object::Destroy(&first.gameObject());
    // Destroy takes effect during the step, not at the call.
    Step();
    ASSERT_TRUE(firstRef.IsGone());
    EXPECT_EQ(Context::SafeInstance(), nullptr);
    EXPECT_FALSE(Context::HasInstance());

    Context& second = Context::Instance();
    EXPECT_EQ(second.initCalls, 1);
    EXPECT_TRUE(Context::HasInstance());
    EXPECT_EQ(Object::FindObjectsOfType<Context>().size(), 1u);
}

TEST_F(SingleBehaviourTest, ExposesTheInstanceAsItsInterface) {
    single_test::IService& service = single_test::Service::Instance();
    EXPECT_EQ(service.Answer(), 42);
    EXPECT_EQ(single_test::Service::SafeInstance(), &service);
    EXPECT_EQ(Object::FindObjectOfType<single_test::Service>()->name(), "[Service]");

    EXPECT_THROW(single_test::NotUnrelated::Instance(), std::bad_cast);
}

TEST_F(SingleBehaviourTest, AChildInstanceCannotBeKeptAndTheHostSaysSo) {
    auto recorder = std::make_shared<core_test::HostRecorder>();
    platform::log::ScopedLogHandler scoped(recorder);
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child");
    child.SetParent(&parent);
    child.AddComponent<Context>();
    // Must stop the test when it fails, since back() on an empty list is undefined.
    ASSERT_FALSE(recorder->Lines.empty());
    EXPECT_NE(recorder->Lines.back().Message.find("DontDestroyOnLoad needs a root object"), std::string::npos);
}

}  // namespace
