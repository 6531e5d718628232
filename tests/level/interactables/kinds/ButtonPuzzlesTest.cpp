#include "level/interactables/kinds/buttons/ButtonController.h"
#include "level/interactables/kinds/buttons/FinalAnimationStateController.h"
#include "level/interactables/kinds/buttons/FinalAnimationSteeringStateController.h"
#include "level/interactables/kinds/buttons/InfinityButtonController.h"
#include "level/interactables/kinds/buttons/MapBridgeController.h"
#include "level/interactables/kinds/buttons/RuneStonesController.h"
#include "level/interactables/kinds/buttons/SelectStateController.h"
#include "level/interactables/kinds/buttons/SteeringStateController.h"
#include "tests/level/interactables/kinds/KindsFixture.h"

#include <gmock/gmock.h>
#include <map>
#include <gtest/gtest.h>

namespace kinds_test {
namespace {

using level::ButtonController;

class ButtonPuzzlesTest : public KindsFixture {
protected:
    ButtonController& Button(const std::string& name) {
        return MakeInteractable<ButtonController>(name, {0, 0, 0}, {State<ProbeState>(), State<ProbeState>()});
    }
    template <class TListener, class TButton>
    TListener& Listener(std::vector<TButton*> buttons, int states = 2) {
        std::vector<std::function<level::BaseState&(SceneObject&)>> makers;
        for (int i = 0; i < states; ++i) makers.push_back(State<ProbeState>());
        return MakeInteractable<TListener>("Gate", {0, 0, 0}, makers,
                                           [buttons](TListener& l, SceneObject&) { l.Buttons = buttons; });
    }
};

TEST_F(ButtonPuzzlesTest, APlainButtonSpringsBackUnlessItsListenerKeepsItDown) {
    BuildKindsLevel();
    auto& lonely = Button("Lonely");
    lonely.OnInteractionFinished(1);
    EXPECT_EQ(lonely.GetCurrentStateIndex(), 0);
    EXPECT_FALSE(lonely.IsCompleted());

    auto& a = Button("A");
    auto& b = Button("B");
    auto& c = Button("C");
    auto& gate = Listener<level::SteeringStateController, ButtonController>({&a, &b, &c});
    a.OnInteractionFinished(1);
    b.OnInteractionFinished(1);
    EXPECT_EQ(gate.GetCurrentStateIndex(), 0);
    EXPECT_TRUE(a.IsCompleted());
    EXPECT_EQ(a.GetCurrentStateIndex(), 1);  // kept down
    c.OnInteractionFinished(1);
    EXPECT_EQ(gate.GetCurrentStateIndex(), 1);
    EXPECT_EQ(gate.GetCountPressedButton(), 3);
}

TEST_F(ButtonPuzzlesTest, AListenerWithoutButtonsOpensAtOnce) {
    BuildKindsLevel();
    auto& bridge = Listener<level::MapBridgeController, level::MapTrigger>({});
    EXPECT_EQ(bridge.GetCurrentStateIndex(), 1);
    EXPECT_EQ(bridge.Layer, level::EVirtualLayer::Layer4);
}

TEST_F(ButtonPuzzlesTest, AnInfinityButtonNotifiesOnEveryPressOnceAtItsLastState) {
    BuildKindsLevel();
    auto& button =
        MakeInteractable<level::InfinityButtonController>("Wheel", {0, 0, 0}, {State<ProbeState>(), State<ProbeState>()});
    int presses = 0;
    button.Subscrube(level::ButtonAction{this, 0, [&](level::IButton&) { ++presses; }});
    button.Subscrube(level::ButtonAction{this, 0, [&](level::IButton&) { ++presses; }});  // same owner and slot: kept once
    button.OnInteractionFinished(1);
    EXPECT_EQ(presses, 0);
    button.OnInteractionFinished(1);
    button.OnInteractionFinished(1);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(button.GetCurrentStateIndex(), 1);
}

TEST_F(ButtonPuzzlesTest, RuneStonesMustBePressedInOrder) {
    BuildKindsLevel();
    struct Case {
        std::string presses;
        std::vector<std::string> animations;
        bool finished;
    };
    const std::vector<Case> cases = {
        {"B", {"4"}, false},
        {"AC", {"1", "2"}, false},
        {"ABA", {"1", "3", "4"}, false},
        {"ABC", {"1", "3", "5"}, true},
    };
    for (const Case& c : cases) {
        std::map<char, ButtonController*> stones{{'A', &Button("A")}, {'B', &Button("B")}, {'C', &Button("C")}};
        auto& runes = Listener<level::RuneStonesController, ButtonController>({stones['A'], stones['B'], stones['C']});
        std::vector<std::string> played;
        for (char press : c.presses) {
            stones[press]->OnInteractionFinished(1);
            played.push_back(runes.GetLastAnimation());
        }
        EXPECT_EQ(played, c.animations) << c.presses;
        EXPECT_EQ(runes.IsFinished(), c.finished) << c.presses;
        if (!c.finished) {
            // A wrong press returns every stone and starts the count again.
            for (auto& [name, stone] : stones) EXPECT_EQ(stone->GetCurrentStateIndex(), 0) << c.presses << name;
            EXPECT_EQ(runes.GetCurrentButton(), stones['A']) << c.presses;
        } else {
            EXPECT_EQ(runes.GetCurrentButton(), nullptr);
            EXPECT_EQ(runes.Layer, level::EVirtualLayer::Layer3);
            EXPECT_EQ(runes.GetCurrentStateIndex(), 0);
        }
    }
}

TEST_F(ButtonPuzzlesTest, AFinalAnimationKeepsItsLookThenFadesAndIsRemoved) {
    BuildKindsLevel();
    auto& ending = MakeInteractable<level::FinalAnimationStateController>("Ruin", {0, 0, 0},
                                                                          {State<ProbeState>(), State<ProbeState>()});
    platform::engine::ObjectRef<SceneObject> object = &ending.gameObject();
    ending.OnInteractionFinished(1);
    EXPECT_TRUE(ending.Fade.IsRunning());
    StepSeconds(1.5f, 0.05f);
    EXPECT_NE(object.Get(), nullptr);
    Step(2, 0.05f);  // 1.6 s: the timer ran out, the object is removed at the end of the frame
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(ButtonPuzzlesTest, ASelectJumpsToItsTimedStateAndBack) {
    BuildKindsLevel();
    auto timed = Balance();
    timed->InteractionTime = 1;
    auto& select = MakeInteractable<level::SelectStateController>(
        "Select", {0, 0, 0}, {State<ProbeState>(), State<ProbeState>(), WithBalance<ProbeState>(timed)});
    EXPECT_FALSE(select.IsBlocked());
    select.SetState(1);
    EXPECT_TRUE(select.IsBlocked());  // the last two states block, whatever the flag says
    select.SetState(0);
    select.Blocked();
    EXPECT_FALSE(select.IsInteractable());
    select.Unblocked();

    select.OnInteractionFinished(1);
    EXPECT_EQ(select.GetCurrentStateIndex(), 2);
    StepSeconds(0.9f, 0.1f);
    EXPECT_EQ(select.GetCurrentStateIndex(), 2);
    Step(3, 0.1f);
    EXPECT_EQ(select.GetCurrentStateIndex(), 0);
    // The hidden drop state's step is the plain one.
    static_cast<level::ISelectStateProvider&>(select).NextState();
    EXPECT_EQ(select.GetCurrentStateIndex(), 1);
}


TEST_F(ButtonPuzzlesTest, AFinalAnimationSteeringFadesAtItsTargetStateThenStepsOn) {
    BuildKindsLevel();
    auto paths = Record<level::PathChangedSignal>();
    auto& button = Button("Lever");
    auto& bridge = Listener<level::FinalAnimationSteeringStateController>(std::vector<ButtonController*>{&button}, 3);
    EXPECT_EQ(bridge.TargetState, 1);
    button.OnInteractionFinished(1);
    EXPECT_EQ(bridge.GetCurrentStateIndex(), 1);
    EXPECT_TRUE(bridge.Fade.IsRunning());
    EXPECT_EQ(paths->size(), 1u);
    StepSeconds(1.5f, 0.05f);
    EXPECT_EQ(bridge.GetCurrentStateIndex(), 1);
    Step(2, 0.05f);  // 1.6 s: faded out, on to the last state
    EXPECT_EQ(bridge.GetCurrentStateIndex(), 2);
    EXPECT_FALSE(bridge.Fade.IsRunning());
    EXPECT_EQ(paths->size(), 2u);
    StepSeconds(2, 0.05f);
    EXPECT_EQ(bridge.GetCurrentStateIndex(), 2);

    // A step that does not reach the target state does not fade.
    auto& other = Button("Other");
    auto& late = Listener<level::FinalAnimationSteeringStateController>(std::vector<ButtonController*>{&other}, 3);
    late.TargetState = 2;
    other.OnInteractionFinished(1);
    EXPECT_EQ(late.GetCurrentStateIndex(), 1);
    EXPECT_FALSE(late.Fade.IsRunning());
}

}  // namespace
}  // namespace kinds_test
