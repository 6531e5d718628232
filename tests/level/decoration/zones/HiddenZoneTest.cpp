// The hidden-zone reveal state on interactables of a small level: the zone
// leaves the map when loading ends, AND and OR triggers (bonuses and state
// changes, with and without the last-state rule), the reveal over frames
// with the skeletons' fade after the last object, the cover sprites' fade
// and the owner's next state.

#include "app/flow/GameSignals.h"
#include "level/decoration/DecorationComponents.h"
#include "level/decoration/zones/FadeObjectState.h"
#include "level/interactables/controller/StateController.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "meta/economy/BonusAppliedSignal.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/level/interactables/InteractableFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace interactables_test {
namespace {

using level::FadeObjectCondition;
using level::FadeObjectState;

class HiddenZoneTest : public InteractableFixture {
protected:
    // Components are injected by their registered kind.
    HiddenZoneTest() { level::RegisterDecorationComponents(host().Components()); }
    void SetUp() override {
        AddWayPoint({0, 0, 0});
        BuildLevel([](platform::di::DiContainer& c) {
            c.DeclareSignal<app::GameStateChangedSignalPtr>();
            c.DeclareSignal<meta::BonusAppliedSignal>();
        });
        triggerA = &MakeInteractable<level::StateController>("TriggerA", {4, 0, 0}, {State<level::BaseState>()});
        triggerB = &MakeInteractable<level::StateController>("TriggerB", {-4, 0, 0}, {State<level::BaseState>()});
        // The zone: a hut whose state has a skeleton, and a plain bush.
        hut = &MakeInteractable<level::StateController>("Hut", {2, 6, 0}, {[](SceneObject& object) -> level::BaseState& {
            auto& skeleton = object.AddComponent<platform::anim::SkeletonAnimation>();
            skeleton.SetSkeletonDataAsset(platform::anim::SkeletonDataAsset::FromData(
                platform::anim::SkeletonData::FromJson(nlohmann::json::parse(R"({"animations": {"idle": {"duration": 1}}})"))));
            return object.AddComponent<level::BaseState>();
        }});
        bush = &SceneObject::Create("Bush");
        bush->transform().SetPosition({-2, 7, 0});
        bushSprite = &bush->AddComponent<platform::engine::SpriteRenderer>();
        cover = &SceneObject::Create("Cover").AddComponent<platform::engine::SpriteRenderer>();
    }
    FadeObjectState& Zone(FadeObjectCondition condition, std::vector<SceneObject*> triggers, bool lastState = false,
                          bool global = false) {
        gate = &MakeInteractable<level::StateController>(
            "Gate", {0, -6, 0},
            {State<FadeObjectState>([=, this](FadeObjectState& zone) {
                 zone._condition = condition;
                 zone._triggerGameObjects = triggers;
                 zone.ObjectsInHiddenZone = {&hut->gameObject(), nullptr, bush};
                 zone._targetSpriteRenderers = {cover};
                 zone.ListenTriggerLastState = lastState;
                 zone.CheckGlobalChange = global;
             }),
             State<level::BaseState>()});
        auto* zone = dynamic_cast<FadeObjectState*>(gate->GetCurrentState());
        EXPECT_NE(zone, nullptr);
        return *zone;
    }
    void LoadingEnds() {
        LevelBus().Fire(std::make_shared<app::GameStateChangedSignal>(
            app::GameStateChangedSignal{save::GameState::PreGameplay, save::GameState::LevelLoading}));
    }
    void Bonus(SceneObject& target) { LevelBus().Fire(meta::BonusAppliedSignal{core::BonusType::Acceleration, &target}); }
    float HutAlpha() { return hut->gameObject().GetComponentInChildren<platform::anim::SkeletonAnimation>(true)->skeleton()->color().a; }

    level::StateController* triggerA = nullptr;
    level::StateController* triggerB = nullptr;
    level::StateController* hut = nullptr;
    level::StateController* gate = nullptr;
    SceneObject* bush = nullptr;
    platform::engine::SpriteRenderer* bushSprite = nullptr;
    platform::engine::SpriteRenderer* cover = nullptr;
};

TEST_F(HiddenZoneTest, AndZoneHidesAtLoadingEndAndRevealsAfterBothTriggersOverFrames) {
    FadeObjectState& zone = Zone(FadeObjectCondition::AND, {&triggerA->gameObject(), &triggerB->gameObject(), nullptr});
    Step();
    LoadingEnds();
    EXPECT_TRUE(zone.IsHidden);
    EXPECT_FLOAT_EQ(hut->transform().position().y, 6.0f - 50.0f);
    EXPECT_FALSE(hut->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bush->transform().position().y, 7.0f - 50.0f);
    EXPECT_FALSE(bush->activeSelf());

    Bonus(triggerA->gameObject());
    Bonus(triggerA->gameObject());  // the same trigger twice is not the second
    Step(5);
    EXPECT_TRUE(zone.IsHidden);
    EXPECT_FALSE(bush->activeSelf());

    Bonus(triggerB->gameObject());
    EXPECT_FALSE(zone.IsHidden);
    EXPECT_TRUE(hut->gameObject().activeSelf());  // the first object comes back at once
    EXPECT_FLOAT_EQ(hut->transform().position().y, 6.0f);
    EXPECT_FLOAT_EQ(HutAlpha(), 0.0f);
    EXPECT_FALSE(bush->activeSelf());
    Step(2);
    EXPECT_TRUE(bush->activeSelf());
    EXPECT_FLOAT_EQ(bush->transform().position().y, 7.0f);
    EXPECT_FLOAT_EQ(HutAlpha(), 0.0f);  // skeletons fade only after the last object
    Bonus(triggerB->gameObject());       // a trigger during the reveal starts nothing
    StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(HutAlpha(), 1.0f);
    EXPECT_GT(bushSprite->color().a, 0.4f);
    EXPECT_EQ(gate->GetCurrentStateIndex(), 0);
    StepSeconds(0.5f);
    EXPECT_EQ(gate->GetCurrentStateIndex(), 1);
    EXPECT_GT(cover->color().a, 0.0f);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(cover->color().a, 0.0f);
    EXPECT_FLOAT_EQ(hut->transform().position().y, 6.0f);
    EXPECT_FLOAT_EQ(bush->transform().position().y, 7.0f);
}

TEST_F(HiddenZoneTest, OrZoneWithLastStateRuleCountsOnlyTriggersThatNoLongerTakeTaps) {
    FadeObjectState& zone =
        Zone(FadeObjectCondition::OR, {&triggerA->gameObject(), &triggerB->gameObject()}, true, true);
    LoadingEnds();
    ASSERT_TRUE(triggerA->IsInteractable());
    LevelBus().Fire(level::StateChangedGlobalSignal{triggerA});
    EXPECT_TRUE(zone.IsHidden);
    // A bonus counts whatever the rule says.
    Bonus(triggerB->gameObject());
    EXPECT_FALSE(zone.IsHidden);
}

TEST_F(HiddenZoneTest, ZoneWithoutTriggersNeverReveals) {
    // No trigger can fire, even where the condition itself holds (AND over no flags).
    for (const auto condition : {FadeObjectCondition::AND, FadeObjectCondition::OR}) {
        FadeObjectState& zone = Zone(condition, {}, false, true);
        Bonus(triggerA->gameObject());
        LevelBus().Fire(level::StateChangedGlobalSignal{triggerA});
        Step(3);
        EXPECT_TRUE(zone.IsHidden);
        EXPECT_EQ(zone.IsPossibleToNextState(), condition == FadeObjectCondition::AND);
        EXPECT_TRUE(bush->activeSelf());
    }
}

}  // namespace
}  // namespace interactables_test
