// The resource chooser over switchable buildings: a bubble per waiting
// building with its buttons in resource order, one answer per button, the
// cancel area, the interface block, and the level's end (also when extra
// time brings play back).

#include "app/input/InputSignals.h"
#include "level/interactables/states/switch/SwitchRestoreableState.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "tests/level/interactables/states/StateFamilyFixture.h"
#include "tests/support/ProfileSaveManager.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/locators/UIIconLocatorResource.h"
#include "ui/hud/HudComponents.h"
#include "meta/economy/BonusSignals.h"
#include "ui/hud/chooser/ResourcesSelectingSignals.h"
#include "ui/hud/bars/timers/RestoreableSignals.h"
#include "ui/hud/chooser/UISelectableResourcesManager.h"
#include "ui/hud/chooser/UISelectableResourcesManagerInstaller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using level::EResourceType;
using level::ResourceStack;
using level::SwitchRestoreableState;
using platform::engine::SceneObject;
using save::GameState;

// Taps switchable buildings and follows their exchange with the chooser over the level bus. A
// tapped building asks for a choice, the chooser opens a bubble kept under that building's state,
// and a resource button, the cancel area or the level's end closes it again. Recorded block and
// unblock signals show whether the interface is released as often as it was blocked. SetUp has to
// build the level before it starts recording.
class ResourceChooserTest : public states_test::StateFamilyFixture {
protected:
    void SetUp() override {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterHudComponents(host().Components());
        auto& canvasObject = SceneObject::Create("GameCanvas");
        canvas = &canvasObject.AddComponent<ui::UIGameCanvas>();
        // Put under the canvas before the level is built, because the chooser is installed during
        // that build.
        SceneObject::Create("SelectableResources").SetParent(&canvasObject);
        // Signals and bindings go in through the callback, with the installer last, so what the
        // chooser uses is declared before it is installed.
        BuildFamilyLevel([this](platform::di::DiContainer& c) {
            c.Bus().DeclareSignal<ui::ResourcesSelectingSignal>();
            c.Bus().DeclareSignal<ui::ResourcesSelectedSignal>();
            c.Bus().DeclareSignal<ui::RestoreableStartRestoreSignal>();
            c.Bus().DeclareSignal<ui::RestoreableStopRestoreSignal>();
            c.Bus().DeclareSignal<ui::RestoreableSpeedChangedSignal>();
            c.Bus().DeclareSignal<meta::StartBonusSignal>();
            c.Bus().DeclareSignal<meta::StopBonusSignal>();
            c.Bus().DeclareSignal<app::InputUIBlockedSignal>();
            c.Bus().DeclareSignal<app::InputUIUnblockedSignal>();
            c.Bind<save::ISaveManager>().FromInstance(saveManager);
            c.Bind<ui::UIGameCanvas>().FromInstance(*canvas);
            // The built-in locator and not a stub, so the bubble is also tested against its
            // failure on small icons.
            c.Bind<ui::IUIIconLocator>().To<ui::UIIconLocatorResource>().AsSingle();
            c.Install<ui::UISelectableResourcesManagerInstaller>();
        });
        blocks = Record<app::InputUIBlockedSignal>();
        unblocks = Record<app::InputUIUnblockedSignal>();
    }
    // Makes a building that needs one worker and gives the listed resources; x keeps several
    // buildings apart.
    SwitchRestoreableState& Building(level::ResourceStacks give, float x = 0) {
        auto balance = Balanced(5, {}, std::move(give));
        balance->WorkerCount = 1;
        auto& made = MakeInteractable<level::StateController>(
            "Building" + std::to_string(buildings++), {x, 0, 0}, {[balance](SceneObject& object) -> level::BaseState& {
                // The two children are in place before the state component is added.
                for (const char* look : {"full", "empty"}) {
                    SceneObject::Create(look).transform().SetParent(&object.transform());
                }
                auto& s = object.AddComponent<SwitchRestoreableState>();
                s.BalanceSettings = balance;
                // Two units up, so a bubble placed at the building's own origin would fail the
                // position check.
                s.ProgressBarSettings.Position = {0, 2, 0};
                return s;
            }});
        // The state made in the callback must be the current one; on another type the cast gives
        // null and the dereference breaks.
        return *dynamic_cast<SwitchRestoreableState*>(made.CurrentState());
    }
    ui::UISelectableResourcesManager& Chooser() { return scene->Resolve<ui::UISelectableResourcesManager>(); }
    std::vector<EResourceType> Shown(ui::UISelectableResources& bubble) {
        std::vector<EResourceType> types;
        SceneObject* buttons = bubble.gameObject().Find("Buttons");
        for (int i = 0; i < buttons->childCount(); ++i) {
            // Children that are no resource button or are switched off are skipped. The rest are
            // listed in child order, so a comparison checks the order too.
            auto* button = buttons->GetChild(i).GetComponent<ui::UISelectableResourcesButton>();
            if (button != nullptr && button->gameObject().activeSelf()) types.push_back(button->GetType());
        }
        return types;
    }
    // Despite its name it announces whichever state it is given; Gameplay is sent through it to
    // resume play.
    void End(GameState state) {
        auto signal = std::make_shared<app::GameStateChangedSignal>();
        signal->NewGameState = state;
        LevelBus().Fire(app::GameStateChangedSignalPtr(signal));
    }

    ui::UIGameCanvas* canvas = nullptr;
    test_support::ProfileSaveManager saveManager;
    std::shared_ptr<std::vector<app::InputUIBlockedSignal>> blocks;
    std::shared_ptr<std::vector<app::InputUIUnblockedSignal>> unblocks;
    int buildings = 0;
};

TEST_F(ResourceChooserTest, ATappedBuildingShowsItsResourcesInTypeOrderAndAnswersOnce) {
    // Bone is listed before wood on purpose: the bubble must show wood first, so the buttons
    // follow the type order and not the order of the balance record.
    auto& quarry = Building({ResourceStack(1, EResourceType::Bone), ResourceStack(2, EResourceType::Wood)});
    quarry.Tap();
    ui::UISelectableResources* bubble = Chooser().BubbleOf(&quarry);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->IsShowing());
    EXPECT_EQ(bubble->transform().position(), quarry.GetProgressBarPosition());
    EXPECT_EQ(Shown(*bubble), (std::vector<EResourceType>{EResourceType::Wood, EResourceType::Bone}));
    ASSERT_EQ(blocks->size(), 1u);
    EXPECT_EQ(blocks->front().Element, bubble);
    // The built-in locator throws for small icons: the bubble opened all the same
    // (the button asked for the plain icon instead).
    EXPECT_EQ(bubble->Buttons().size(), 2u);

    auto selected = Record<ui::ResourcesSelectedSignal>();
    // Kept across the first click, which closes the bubble; the second click goes to the same
    // button and must add no answer.
    ui::UISelectableResourcesButton* wood = bubble->Buttons().front();
    wood->ButtonComponent()->onClick().Invoke();
    wood->ButtonComponent()->onClick().Invoke();  // answered once
    EXPECT_EQ(selected->size(), 1u);
    EXPECT_EQ(Chooser().BubbleCount(), 0u);
    EXPECT_FALSE(bubble->IsShowing());
    // One unblock for the one block, even though the button was clicked twice.
    EXPECT_EQ(unblocks->size(), 1u);
}

TEST_F(ResourceChooserTest, TheCancelAreaClosesOnlyItsOwnBubbleAndTheBuildingCanAskAgain) {
    auto& first = Building({ResourceStack(1, EResourceType::Wood)});
    auto& second = Building({ResourceStack(1, EResourceType::Food)}, 3);
    first.Tap();
    second.Tap();
    EXPECT_EQ(Chooser().BubbleCount(), 2u);
    ui::UISelectableResources* bubble = Chooser().BubbleOf(&first);
    LevelBus().Fire(ui::ResourcesSelectingSignal{&first});  // a second ask keeps the open bubble
    EXPECT_EQ(Chooser().BubbleOf(&first), bubble);
    bubble->CancelArea()->onClick().Invoke();
    // The cancel reached the building, which is ready to be tapped again.
    EXPECT_TRUE(first.IsReady());
    EXPECT_EQ(Chooser().BubbleOf(&first), nullptr);
    EXPECT_NE(Chooser().BubbleOf(&second), nullptr);
    first.Tap();
    ASSERT_NE(Chooser().BubbleOf(&first), nullptr);
    // Wood appears once, so the reopened bubble holds no buttons left over from its first opening.
    EXPECT_EQ(Shown(*Chooser().BubbleOf(&first)), (std::vector<EResourceType>{EResourceType::Wood}));
}

// The end of the level closes every bubble with its building's cancel, so no
// building waits for an answer through extra time; play resumed, it asks again.
TEST_F(ResourceChooserTest, TheLevelsEndCancelsEveryBubbleAndExtraTimeLetsThemOpenAgain) {
    auto& first = Building({ResourceStack(1, EResourceType::Wood)});
    auto& second = Building({ResourceStack(1, EResourceType::Food)}, 3);
    first.Tap();
    second.Tap();
    End(GameState::GameOver);
    EXPECT_EQ(Chooser().BubbleCount(), 0u);
    // One unblock per bubble: closing them together must still release each block.
    EXPECT_EQ(unblocks->size(), 2u);
    EXPECT_TRUE(first.IsReady());
    EXPECT_TRUE(second.IsReady());
    // Sent by hand instead of tapping, so the building stays ready while the chooser is shown to
    // open nothing after the end.
    LevelBus().Fire(ui::ResourcesSelectingSignal{&first});
    EXPECT_EQ(Chooser().BubbleCount(), 0u);
    // Going back to Gameplay is enough for the chooser to accept requests again.
    End(GameState::Gameplay);
    first.Tap();
    EXPECT_NE(Chooser().BubbleOf(&first), nullptr);
}

}  // namespace
}  // namespace ui_test
