/*
 * Runs a van that produces in cycles and drops its goods on the map as taps, and a handler that
 * does the same on a lower sub-level while a booster is applied. The fixtures build a level with
 * the signals and templates both need and fill in scene data that would normally come from a
 * prefab. Time is then stepped in small frames, and the tests read the stage shown, the taps lying
 * about and the player's stock. Both producers wait until the last tap is collected before they
 * start again, so a test has to call Collect to get a second cycle.
 */
#include "app/cameras/CameraView.h"
#include "app/cameras/InterfaceCamera.h"
#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "level/interactables/states/supervan/SuperVan.h"
#include "level/interactables/states/supervan/SuperVanSublevelHandler.h"
#include "meta/economy/BoosterSceneHandler.h"
#include "level/interactables/states/supervan/SuperVan.h"
#include "level/interactables/states/supervan/SuperVanSublevelHandler.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/Template.h"
#include "tests/level/interactables/states/StatesFixture.h"
#include "tests/support/LogRecorder.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "ui/hud/bars/timers/RoundBarSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/hud/hints/UIHint.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace states_test {
namespace {

using level::SuperVan;
using level::SuperVanSublevelHandler;
using platform::engine::ObjectRef;

class SuperVanTest : public StatesFixture {
protected:
    // GoogleTest creates a new fixture for each test, so the check keeps the components from being
    // registered again on a host that already has them.
    SuperVanTest() {
        if (!host().Components().Contains("SkeletonAnimation")) platform::anim::RegisterAnimComponents(host().Components());
    }

    // Extra bindings are added after the common ones. The callback keeps its own copy of more, and
    // an empty one is skipped, since calling an empty std::function throws.
    void BuildVanLevel(const std::function<void(platform::di::DiContainer&)>& more = {}) {
        BuildStatesLevel([this, more](platform::di::DiContainer& c) {
            c.DeclareSignal<ui::RoundBarStartSignal>();
            c.DeclareSignal<ui::RoundBarStopSignal>();
            c.DeclareSignal<level::SubLevelChangedSignal>();
            c.Bind<meta::BoosterSceneHandler>().FromInstance(boosters);
            // The condition limits this template to the two classes that drop taps, so another
            // class asking for a Template doesn't get the tap by mistake.
            c.Bind<platform::engine::Template>()
                .FromInstance(TapTemplate())
                .WhenInjectedInto<level::SuperVan, level::SuperVanSublevelHandler>();
            if (more) more(c);
        });
    }

    static platform::engine::Template TapTemplate() {
        return platform::engine::Template::Parse(R"({"objects": [{"name": "Tap",
            "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"}, {"type": "ResourceTap"}],
            "children": [{"name": "tap_state", "components": [{"type": "ResourceTapState"}]}]}]})",
                                                 "tap");
    }
    // Three animations of 0.2 s keep the drone's phases short beside the van's stages. Arrive and
    // leave are set not to loop, so they can come to an end; hover leaves the setting out.
    static platform::engine::Template DroneTemplate() {
        return platform::engine::Template::Parse(R"({"objects": [{"name": "Drone", "children": [
            {"name": "arrive", "components": [{"type": "SkeletonAnimation", "animation": "a", "loop": false,
                "skeletonData": {"animations": {"a": {"duration": 0.2}}}}]},
            {"name": "hover", "components": [{"type": "SkeletonAnimation", "animation": "a",
                "skeletonData": {"animations": {"a": {"duration": 0.2}}}}]},
            {"name": "leave", "components": [{"type": "SkeletonAnimation", "animation": "a", "loop": false,
                "skeletonData": {"animations": {"a": {"duration": 0.2}}}}]}]}]})",
                                                 "drone");
    }
    // The asset is parsed once and shared by the stages. The animator is not shared: each stage
    // gets its own component, and the van reports an error if two stages have the same one.
    static std::shared_ptr<platform::anim::SkeletonDataAsset> StageData() {
        static auto asset = platform::anim::SkeletonDataAsset::FromData(platform::anim::SkeletonData::FromJson(
            nlohmann::json::parse(R"({"animations": {"play": {"duration": 0.5}}})")));
        return asset;
    }
    // Nine stages of 0.5 s (stage 0 shown), three delivery entries, 4 s of production.
    static void Stock(SuperVan& van) {
        for (int i = 0; i < SuperVan::kStageCount; ++i) {
            auto& stage = SceneObject::Create("stage" + std::to_string(i));
            stage.transform().SetParent(&van.transform());
            auto& animation = stage.AddComponent<platform::anim::SkeletonAnimation>();
            animation.SetSkeletonDataAsset(StageData());
            animation.SetAnimationName("play");
            stage.SetActive(i == 0);
            van._animationStates.push_back({&stage, &animation});
        }
        // A tap holds the full amount of the current entry, so three taps of the first one bring 6
        // wood and three of the second 9 food.
        van._resources = {{EResourceType::Wood, 2, "wood"}, {EResourceType::Food, 3, "food"},
                          {EResourceType::Bone, 1, "bone"}};
        van._dronPrefab = DroneTemplate();
        van.BalanceSettings = Gives({}, 4.0f);
        van.TapResourceSpawnPosition = {1, 0, 0};
    }
    // The change runs after Stock, so a test starts from valid data and breaks or alters one part
    // of it.
    SuperVan& Van(std::function<void(SuperVan&)> change = {}) {
        auto& home = MakeInteractable<level::StateController>("Home", {-3, -2, 0}, {State<SuperVan>([change](SuperVan& s) {
                                                                  Stock(s);
                                                                  if (change) change(s);
                                                              })});
        return *dynamic_cast<SuperVan*>(home.States[0]);
    }
    // The drops lying on the map now.
    static std::vector<level::ResourceTap*> Taps() {
        std::vector<level::ResourceTap*> taps;
        for (auto* tap : platform::engine::Object::FindObjectsOfType<level::ResourceTap>(true)) taps.push_back(tap);
        return taps;
    }
    // Finishing a tap's interaction is what a worker's visit would do; it pays out the contents
    // and frees the van for its next cycle.
    static void Collect(const std::vector<level::ResourceTap*>& taps) {
        for (auto* tap : taps) tap->OnInteractionFinished(1);
    }

    meta::BoosterSceneHandler boosters;
};

TEST_F(SuperVanTest, TheVanGetsReadyStartsItsDroneAndDeliversStageByStage) {
    BuildVanLevel();
    auto& van = Van();
    EXPECT_FALSE(van.IsReady());
    // Slightly more than the 0.5 s that stage 0 takes to play.
    StepSeconds(0.6f, 0.05f);
    // The entering animation ended: ready, and the first cycle started.
    EXPECT_TRUE(van.IsReady());
    ASSERT_NE(van.GetDrone(), nullptr);
    EXPECT_EQ(&van.GetDrone()->transform().parent()->gameObject(), &van.gameObject());
    EXPECT_EQ(van.GetCurrentAnimationIndex(), 0);

    // The first cycle skips stages 1 to 7 and goes straight from stage 0 to stage 8, so the first
    // delivery doesn't wait for the 4 s of production.
    StepSeconds(0.55f, 0.05f);
    EXPECT_EQ(van.GetCurrentAnimationIndex(), 8);
    EXPECT_TRUE(van._animationStates[8].State->activeSelf());
    EXPECT_FALSE(van._animationStates[0].State->activeSelf());
    EXPECT_TRUE(van.IsReady());

    StepSeconds(0.6f, 0.05f);
    // The delivery is out once stage 8 has ended, and the van already shows stage 1 of the next
    // cycle, although that cycle hasn't begun.
    EXPECT_EQ(van.GetCurrentAnimationIndex(), 1);
    auto taps = Taps();
    ASSERT_EQ(taps.size(), 3u);
    std::vector<float> xs;
    for (auto* tap : taps) {
        EXPECT_FLOAT_EQ(tap->transform().position().y, -2.0f);
        xs.push_back(tap->transform().position().x);
    }
    // Sorted because the order in which the taps are found doesn't matter. The van is at x -3 and
    // the spawn offset is 1, so the first tap is at -2 and the others follow 1 apart.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{-2, -1, 0}));
    EXPECT_EQ(van.SpawnedCount(), 3u);

    auto& hint = platform::engine::SceneObject::Create("Hint").AddComponent<ui::UIHint>();
    van.OnHintShown(&hint);
    EXPECT_EQ(hint.GetHintType(), ui::UIHintType::Give);
    ASSERT_EQ(hint.Rows().size(), 1u);
    // The wood is already on the map, so the hint announces the next entry, 3 food.
    EXPECT_EQ(hint.Rows()[0].Resources, (ResourceStacks{ResourceStack(3, EResourceType::Food)}));
    EXPECT_EQ(hint.Position(), van.GetHintPosition(level::EHintPositionType::Up));
    EXPECT_TRUE(hint.IsFitted());

    // No new cycle while a drop lies on the map; each drop holds the whole entry.
    Collect({taps[0], taps[1]});
    // Two taps of 2 wood each. The third stays on the map and holds up production through the
    // second that follows.
    EXPECT_EQ(Count(EResourceType::Wood), 4);
    StepSeconds(1.0f, 0.05f);
    EXPECT_FALSE(van.IsProducing());
    Collect({taps[2]});
    Step(2, 0.05f);
    ASSERT_TRUE(van.IsProducing()) << van.SpawnedCount();

    std::vector<int> stages{van.GetCurrentAnimationIndex()};
    // 120 frames of 0.05 s make 6 s, enough for the 4 s that stages 1 to 8 take at 0.5 s each. The
    // uncollected food then stops the van at stage 1, so the list ends there.
    for (int frame = 0; frame < 120; ++frame) {
        Step(1, 0.05f);
        if (stages.back() != van.GetCurrentAnimationIndex()) stages.push_back(van.GetCurrentAnimationIndex());
    }
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1}));
    taps = Taps();
    ASSERT_EQ(taps.size(), 3u);
    Collect(taps);
    EXPECT_EQ(Count(EResourceType::Food), 9);
    // Counted from 0, so the third entry, bone, is next.
    EXPECT_EQ(van.GetCurrentResource(), 2);
}

TEST_F(SuperVanTest, TheVanStandsStillOutOfPlayAndWithTheTestFlag) {
    BuildVanLevel();
    // Created while the game is in play, so the flag alone can keep this van from starting.
    auto& held = Van([](SuperVan& s) { s._isABTest = true; });
    gameState.state = save::GameState::PreGameplay;
    auto& waiting = Van();
    StepSeconds(1.5f, 0.05f);
    // The entering animation plays before gameplay too; it is the first cycle, and the drone with
    // it, that has to wait for gameplay.
    EXPECT_TRUE(waiting.IsReady());
    EXPECT_EQ(waiting.GetDrone(), nullptr);
    gameState.state = save::GameState::Gameplay;
    StepSeconds(0.2f, 0.05f);
    EXPECT_NE(waiting.GetDrone(), nullptr);
    EXPECT_TRUE(held.IsReady());
    EXPECT_EQ(held.GetDrone(), nullptr);
}

TEST_F(SuperVanTest, TheDroneComesFromTheScreenCornerNearestTheVan) {
    auto& cameraObject = SceneObject::Create("UICamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<platform::engine::Camera>();
    auto& view = cameraObject.AddComponent<app::CameraView>();
    // The camera has to be bound while the level is being built, before the van exists. view is
    // held by reference and outlives the build.
    BuildVanLevel([&view](platform::di::DiContainer& c) {
        c.Bind<app::CameraView>().FromInstance(view);
        c.Bind<app::InterfaceCamera>().AsSingle();
    });
    auto& van = Van();
    StepSeconds(0.6f, 0.05f);
    ASSERT_NE(van.GetDrone(), nullptr);
    // Called directly to bring the drone in at once instead of stepping through a whole cycle.
    van.OnProductionComplete();
    // The van at (-3, -2) is to the left of and below the camera at (0, 0), so its nearest corner
    // is the screen's (0, 0).
    const Vector3 corner = camera.ScreenToWorldPoint(Vector3(0, 0, 0));
    const Vector3 start = van.GetDrone()->transform().position();
    EXPECT_FLOAT_EQ(start.x, corner.x);
    EXPECT_FLOAT_EQ(start.y, corner.y);
    // The drone starts at depth 0, not at the camera's -10, or it would fly in from in front of
    // the scene.
    EXPECT_FLOAT_EQ(start.z, 0.0f);
    StepSeconds(1.1f, 0.05f);
    EXPECT_EQ(van.GetDrone()->transform().position(), van.transform().position());
}

TEST_F(SuperVanTest, BrokenSceneDataIsLoggedAndTheVanStaysReadyAndIdle) {
    BuildVanLevel();
    // Each case pairs a fragment expected in the log with the one change that should cause it.
    const std::vector<std::pair<std::string, std::function<void(SuperVan&)>>> cases = {
        {"animation stages", [](SuperVan& s) { s._animationStates.pop_back(); }},
        {"no delivery entry", [](SuperVan& s) { s._resources.clear(); }},
        {"shares the animator", [](SuperVan& s) { s._animationStates[5].SkeletonAnimation = s._animationStates[4].SkeletonAnimation; }},
        {"no object or animator for stage 3", [](SuperVan& s) { s._animationStates[3].State = nullptr; }},
    };
    for (const auto& [fault, change] : cases) {
        // A new recorder for each case keeps a message logged for an earlier case from satisfying
        // this one.
        auto log = std::make_shared<test_support::LogRecorder>();
        platform::log::ScopedLogHandler scope(log);
        auto& van = Van(change);
        StepSeconds(1.5f, 0.05f);
        // Ready but idle: broken data must not leave the van waiting for its entering animation,
        // and no cycle may start from it.
        EXPECT_TRUE(van.IsReady()) << fault;
        EXPECT_EQ(van.GetDrone(), nullptr) << fault;
        EXPECT_TRUE(Taps().empty()) << fault;
        bool logged = false;
        for (const auto& entry : log->entries) {
            // The fault and the path of the state must be in the same entry, so the message tells
            // which object to mend.
            logged = logged || (entry.message.find(fault) != std::string::npos &&
                                entry.message.find("/Home/Home_state0") != std::string::npos);
        }
        EXPECT_TRUE(logged) << fault;
    }
}

class SuperVanSublevelHandlerTest : public SuperVanTest {
protected:
    // The handler sits on the interactable's root and not on a state. It is created in the setup
    // callback, which must have run by the time the pointer is dereferenced below.
    SuperVanSublevelHandler& Home() {
        SuperVanSublevelHandler* handler = nullptr;
        MakeInteractable<level::StateController>("Home", {-3, -2, 0}, {State<level::BaseState>()},
                                                 [&handler](level::StateController&, SceneObject& root) {
                                                     handler = &root.AddComponent<SuperVanSublevelHandler>();
                                                     handler->_resources = {{EResourceType::Wood, 2, "wood"},
                                                                            {EResourceType::Food, 1, "food"}};
                                                     handler->_superVanBalance = Gives({}, 1.0f);
                                                 });
        return *handler;
    }
};

TEST_F(SuperVanSublevelHandlerTest, ProducesEveryFrameOnALowerSubLevelWithTheBooster) {
    BuildVanLevel();
    auto starts = Record<ui::RoundBarStartSignal>();
    auto stops = Record<ui::RoundBarStopSignal>();
    auto& handler = Home();
    StepSeconds(0.5f, 0.05f);
    EXPECT_TRUE(starts->empty());  // no booster

    // The booster alone isn't enough: the next half second still passes on the main sub-level
    // without a start.
    boosters.AppliedBoosters.push_back({core::BoosterType::ProductionVan, {}, {}});
    StepSeconds(0.5f, 0.05f);
    EXPECT_TRUE(starts->empty());  // the main sub-level is shown
    auto& subLevels = scene->Resolve<level::SubLevelManager>();
    subLevels.SetSubLevel(level::ESubLevelType::SubDown0);
    // One frame is enough, because the conditions are looked at again in each frame and not when
    // the booster or the sub-level changes.
    Step(1, 0.05f);
    ASSERT_EQ(starts->size(), 1u);
    EXPECT_FLOAT_EQ(starts->back().Timeout, 1.0f);
    // The remaining time begins at the full timeout of 1 s and not at 0.
    EXPECT_FLOAT_EQ(starts->back().CurrentTime, 1.0f);
    EXPECT_EQ(starts->back().EResourceType, EResourceType::Food);

    Pause().SetGamePaused(true);
    // Twice the production time passes under the pause, so a timer that ignored it would have
    // fired the stop signal.
    StepSeconds(2.0f, 0.05f);
    EXPECT_TRUE(stops->empty());
    Pause().SetGamePaused(false);
    StepSeconds(1.1f, 0.05f);
    ASSERT_EQ(stops->size(), 1u);
    auto taps = Taps();
    ASSERT_EQ(taps.size(), 2u);
    StepSeconds(1.0f, 0.05f);
    EXPECT_EQ(starts->size(), 1u);  // waits for the drops
    Collect(taps);
    // Both taps hold the first entry, 2 wood each, although the start signal named food.
    EXPECT_EQ(Count(EResourceType::Wood), 4);
    // With the taps gone, the next cycle starts within two frames and without any further call to
    // the handler.
    Step(2, 0.05f);
    EXPECT_EQ(starts->size(), 2u);
    EXPECT_TRUE(handler.IsProducing());
}

}  // namespace
}  // namespace states_test
