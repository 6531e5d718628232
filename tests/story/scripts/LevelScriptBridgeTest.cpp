/*
 * Checks that a level script's machine is served, started and released along with its object.
 * Installers and maps on the object pass a container to the machine's provider actions, changes of
 * game state reach the machine as events, and destroying the object lets the actions go. The test
 * actions count these calls through a shared global, while the number of Ping subscribers shows
 * what is still held. Objects are put together while inactive, then activated and injected, in
 * that order.
 */
#include "app/flow/GameSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ObjectContext.h"
#include "platform/engine/objects/Object.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/signals/SignalBus.h"
#include "story/StoryComponents.h"
#include "story/scripts/FSMAdditionalInstaller.h"
#include "story/scripts/FSMInstaller.h"
#include "story/scripts/FsmWalks.h"
#include "story/scripts/InjectAllFSMMap.h"
#include "story/scripts/TutorialProviderAction.h"
#include "tests/level/interactables/InteractableFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

using platform::engine::SceneObject;
using save::GameState;

// Never fired here: only the number of its subscribers matters.
struct Ping {};

struct Counts {
    int sets = 0, disposes = 0, plainGiven = 0;
};
// The registry creates the actions by type, so they cannot be handed the counters and reach them
// through this pointer.
Counts* g_counts = nullptr;

// A provider that subscribes to Ping while it is served.
class CountingProvider : public story::TutorialProviderAction {
protected:
    void OnSetOption(platform::di::DiContainer& container) override {
        ++g_counts->sets;
        // Assigning the token drops the one from an earlier serving, so an action served twice
        // still holds a single subscription.
        _ping = container.Bus().Subscribe<Ping>([](const Ping&) {});
    }
    void OnDispose() override {
        ++g_counts->disposes;
        _ping.Reset();
    }

private:
    platform::signals::SubscriptionToken _ping;
};

// Not a provider, though it has an option step of its own.
class PlainAction : public platform::fsm::FsmAction {
public:
    // Hides behind the same name as the providers' step without overriding anything. Its count has
    // to stay 0, which shows that actions are chosen by type and not by method name.
    void SetOption(platform::di::DiContainer&) { ++g_counts->plainGiven; }
};

// Three providers in all, two in "Setup" and one in "Play", which is where the counts of 3 come
// from. "Play" leads back to itself, so a second start event is accepted there too.
constexpr const char* kScript = R"({"states": [
    {"name": "Setup", "actions": [{"type": "Provider"}, {"type": "Plain"}, {"type": "Provider"}],
     "transitions": {"ON_GAME_STARTED": "Play"}},
    {"name": "Play", "actions": [{"type": "Provider"}], "transitions": {"ON_GAME_STARTED": "Play"}}]})";

class LevelScriptBridgeTest : public interactables_test::InteractableFixture {
protected:
    LevelScriptBridgeTest() {
        g_counts = &counts;
        story::RegisterStoryComponents(host().Components());
        registry.Register<CountingProvider>("Provider");
        registry.Register<PlainAction>("Plain");
        BuildLevel([](platform::di::DiContainer& c) {
            c.DeclareSignal<app::GameStateChangedSignalPtr>();
            c.DeclareSignal<Ping>();
        });
    }
    ~LevelScriptBridgeTest() override { g_counts = nullptr; }

    // Only the document is set; building and serving the machine is left to the installers and
    // maps under test.
    platform::fsm::StateMachineComponent& AddMachine(SceneObject& object, const char* document = kScript) {
        auto& fsm = object.AddComponent<platform::fsm::StateMachineComponent>();
        fsm.SetActionRegistry(&registry);
        fsm.SetDocument(platform::fsm::StateMachineDocument::ParseText(document, object.name()));
        return fsm;
    }

    // A level-script object: its own context, the installer, the map and a machine.
    template <class Map = story::FSMMap>
    SceneObject& MakeScript(const std::string& name, bool withMachine = true) {
        auto& root = SceneObject::Create(name);
        // Kept inactive until every component is there, so none of them wakes up before its
        // neighbours exist.
        root.SetActive(false);
        root.AddComponent<platform::di::ObjectContext>();
        root.AddComponent<story::FSMInstaller>();
        root.AddComponent<Map>();
        if (withMachine) AddMachine(root);
        root.SetActive(true);
        scene->InjectGameObject(root);
        return root;
    }

    void ChangeState(GameState from, GameState to) {
        // The signal takes the new state first and the old one second, the reverse of this
        // helper's parameters.
        LevelBus().Fire(std::make_shared<app::GameStateChangedSignal>(app::GameStateChangedSignal{to, from}));
    }
    std::size_t Pings() { return LevelBus().SubscriberCount<Ping>(); }

    Counts counts;
    platform::fsm::ActionRegistry registry;
};

TEST_F(LevelScriptBridgeTest, ServesItsMachineSendsTheStartOnEachPreGameplayAndReleasesAtTheEnd) {
    auto& script = MakeScript("LevelScript");
    auto& fsm = *script.GetComponent<platform::fsm::StateMachineComponent>();
    EXPECT_EQ(counts.sets, 3);  // each provider of each state, once
    EXPECT_EQ(counts.plainGiven, 0);
    EXPECT_EQ(Pings(), 3u);

    // The machine is started by a frame; the event is sent only after that.
    Step();
    ChangeState(GameState::BoosterApplying, GameState::PreGameplay);
    EXPECT_EQ(fsm.Machine()->CurrentStateName(), "Play");
    ChangeState(GameState::PreGameplay, GameState::Gameplay);
    ChangeState(GameState::Gameplay, GameState::PreGameplay);  // again while the script lives
    // Three changes but two events: the step from PreGameplay to Gameplay sends nothing.
    EXPECT_EQ(fsm.Machine()->ReceivedEvents(), (std::vector<std::string>{"ON_GAME_STARTED", "ON_GAME_STARTED"}));

    // The machine goes with its object, so fsm must not be used below this line.
    platform::engine::Object::DestroyImmediate(&script);
    EXPECT_EQ(counts.disposes, 3);
    EXPECT_EQ(Pings(), 0u);
    ChangeState(GameState::Gameplay, GameState::PreGameplay);  // no listener left
}

TEST_F(LevelScriptBridgeTest, WithoutAMachineNothingFurtherHappens) {
    auto& script = MakeScript("LevelScript", false);
    ChangeState(GameState::BoosterApplying, GameState::PreGameplay);
    EXPECT_EQ(script.GetComponent<story::FSMMap>()->InnerFsm(), nullptr);
    platform::engine::Object::DestroyImmediate(&script);
    EXPECT_EQ(counts.sets + counts.disposes, 0);
}

// A machine reached by its own additional installer and by an inject-all map
// is served twice; each serving replaces the last, so one release leaves no
// subscription behind.
TEST_F(LevelScriptBridgeTest, AMachineServedTwiceHoldsOneSetAndOneReleaseLeavesNone) {
    auto& building = SceneObject::Create("Building");
    building.SetActive(false);
    building.AddComponent<platform::di::ObjectContext>();
    building.AddComponent<story::FSMAdditionalInstaller>();
    auto& buildingFsm = AddMachine(building, R"({"states": [{"name": "A", "actions": [{"type": "Provider"}]}]})");
    building.SetActive(true);
    scene->InjectGameObject(building);
    EXPECT_EQ(counts.sets, 0);  // the additional installer waits for the level to load

    MakeScript<story::InjectAllFSMMap>("LevelScript");
    // The inject-all map serves the machines it finds at that moment, so the one added next is
    // left out.
    EXPECT_EQ(counts.sets, 4);  // its own three, and the building's one
    auto& late = SceneObject::Create("Late");
    AddMachine(late, R"({"states": [{"name": "A", "actions": [{"type": "Provider"}]}]})");

    ChangeState(GameState::LevelLoading, GameState::BoosterApplying);
    ChangeState(GameState::LevelLoading, GameState::BoosterApplying);  // once only
    // Leaving LevelLoading makes the additional installer serve the building again: 4 + 1 = 5. The
    // repeated signal adds nothing.
    EXPECT_EQ(counts.sets, 5);
    EXPECT_EQ(Pings(), 4u);  // three of the script, one of the building; none of the late machine

    story::ReleaseMachine(*buildingFsm.Machine());
    // The building's action was served twice but held one subscription, so one release takes the
    // count from 4 to 3.
    EXPECT_EQ(Pings(), 3u);
}

}  // namespace
