// The lives-mode widget shows only in the Energy access type while the lives
// are not infinite, and stops listening when its object goes.

#include "app/access/GameAccessManager.h"
#include "meta/economy/lives/EnergyComponent.h"
#include "meta/economy/lives/EnergyManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "save/SaveSignals.h"
#include "tests/meta/lives/ServerClockRig.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using test_support::BackendServerFixture;

// Puts the lives widget on a scene object, with a real bus, manager and server-driven clock behind
// it, and checks when it hides that object. The constructor declares the signals before the clock
// and the manager begin to use the bus. TearDown works backwards: scenes go first, because the
// widget was constructed with the manager, then the manager is disposed, and last the clock it was
// given stops.
class EnergyComponentTest : public test_support::HostFixture {
protected:
    static void SetUpTestSuite() { server = new BackendServerFixture(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    EnergyComponentTest() {
        bus.DeclareSignal<app::ApplicationPauseSignal>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        bus.DeclareSignal<online::NetworkTimeReloadedSignal>();
        bus.DeclareSignal<save::SaveReloadSignal>();
        bus.DeclareSignal<meta::EnergyCountChangedSignal>();
        bus.DeclareSignal<app::GameAccessTypeChangedSignal>();
        rig.StartClock(bus);
        lives = std::make_unique<meta::EnergyManager>(bus, rig.saves, meta::EnergyManager::BalanceSettings{}, *rig.clock);
        lives->Initialize();
    }
    void TearDown() override {
        DestroyScenes();
        lives->Dispose();
        rig.StopClock();
    }

    static BackendServerFixture* server;
    platform::signals::SignalBus bus;
    meta_test::ServerClockRig rig{*server};
    std::unique_ptr<meta::EnergyManager> lives;
};

BackendServerFixture* EnergyComponentTest::server = nullptr;

TEST_F(EnergyComponentTest, TheWidgetFollowsTheAccessTypeAndTheInfiniteLives) {
    auto* object = &platform::engine::SceneObject::Create("LivesWidget");
    auto& widget = object->AddComponent<meta::EnergyComponent>();
    widget.Construct(bus, *lives, nullptr);
    EXPECT_TRUE(object->activeSelf());
    // One hour of infinite time hides the object at once, without the test calling the widget.
    lives->AddInfinityEnergy(1.0f);
    EXPECT_FALSE(object->activeSelf());
    bus.Fire(app::GameAccessTypeChangedSignal{save::EGameAccessType::Lifes});
    EXPECT_EQ(widget.AccessType(), save::EGameAccessType::Lifes);
    // The infinite hour still runs and the type is now Lifes, so either condition alone would keep
    // the object hidden.
    EXPECT_FALSE(object->activeSelf());

    platform::engine::Object::Destroy(object);
    // The frame lets the destruction complete before the next signals; a subscription left behind
    // would then call into a destroyed widget.
    Step();
    lives->RestoreEnergy(1);  // nothing listens any more
    bus.Fire(app::GameAccessTypeChangedSignal{save::EGameAccessType::Energy});
}

}  // namespace
