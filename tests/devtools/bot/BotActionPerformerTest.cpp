// The performer's redirect: a controller that blocks another object taps
// that object instead, after making its current state take taps; one whose
// toggle has no target taps nothing. A plain target gets the map tap itself
// (press signals only, no release).

#include "app/input/InputSignals.h"
#include "devtools/bot/StandardBotObjectActionPerformer.h"
#include "level/interactables/states/waiting/BlockObjectToggleState.h"
#include "tests/devtools/bot/BotLevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bot_test {
namespace {

class BotActionPerformerTest : public BotLevelFixture {
protected:
    void SetUp() override {
        BuildBotLevel();
        preDowns = Record<app::InputPreDownSignal>();
        downs = Record<app::InputDownSignal>();
    }

    level::StateController& Blocker(const std::string& name, level::StateController* blocks) {
        return MakeInteractable<level::StateController>(
            name, {0, 0, 0},
            {State<ProbeState>(), State<level::BlockObjectToggleState>([blocks](level::BlockObjectToggleState& s) {
                 if (blocks != nullptr) s._targetObject = blocks;
             })});
    }

    std::vector<SceneObject*> Tapped() const {
        std::vector<SceneObject*> objects;
        for (const auto& signal : *downs) objects.push_back(signal.GameObject.Get());
        return objects;
    }

    std::shared_ptr<std::vector<app::InputPreDownSignal>> preDowns;
    std::shared_ptr<std::vector<app::InputDownSignal>> downs;
};

TEST_F(BotActionPerformerTest, AToggleRedirectsTheTapToTheObjectItBlocksAndMakesItTappable) {
    auto& blocked = Object<level::StateController>("Blocked", *line[1]);
    auto* blockedState = dynamic_cast<level::BaseState*>(blocked.GetCurrentState());
    blockedState->Interactable = false;
    auto& toggle = Blocker("Toggle", &blocked);
    auto& orphan = Blocker("Orphan", nullptr);
    auto& plain = Object<level::StateController>("Plain", *line[2]);
    devtools::StandardBotObjectActionPerformer performer(LevelBus());

    performer.PerformAction(*scene, toggle);
    EXPECT_TRUE(blockedState->Interactable);
    performer.PerformAction(*scene, orphan);
    performer.PerformAction(*scene, plain);
    EXPECT_EQ(Tapped(), (std::vector<SceneObject*>{&blocked.gameObject(), &plain.gameObject()}));
    ASSERT_EQ(preDowns->size(), 2u);
    EXPECT_EQ((*preDowns)[0].GameObject.Get(), &blocked.gameObject());
    EXPECT_EQ((*preDowns)[0].Position, platform::engine::Vector2(0, 0));
    for (const auto& down : *downs) EXPECT_FALSE(down.IsPriority);
}

}  // namespace
}  // namespace bot_test
