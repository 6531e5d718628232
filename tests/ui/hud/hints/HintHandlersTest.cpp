// The level's hint handlers: the failed tap's error hint and toast for each
// failure, the hint's one second (longer in a pause, never a newer hint), a
// text for every toast key the handler can build, and the hold hint.

#include "app/input/InputSignals.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Screen.h"
#include "platform/json/Json.h"
#include "tests/level/tasks/support/TaskDoubles.h"
#include "tests/level/tasks/support/TaskLevelFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"
#include "ui/hud/hints/IHintProvider.h"
#include "ui/hud/hints/UIHintManager.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/hud/hints/TaskCreationFailedHandler.h"
#include "ui/hud/hints/UIHintManagerInstaller.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/managers/WindowManager.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using level::EResourceType;
using level::ResourceStack;
using platform::engine::SceneObject;
using ui::UIHintType;

// Stands in for a tappable level object that can also carry a hint. FakeTarget supplies what the
// failure signals and the light check read, and the two public fields let a test switch the hold
// hint off and count how often the provider was called.
class HintTarget final : public tasks_test::FakeTarget, public ui::IHintProvider {
public:
    bool IsShowingHint() override { return showing; }
    // Counts the call even when the hint is null, so shown measures calls to the provider and not
    // bubbles. Fitting is done here because the provider is the one that fills in a hold hint.
    void OnHintShown(ui::UIHint* hint) override {
        ++shown;
        if (hint != nullptr) hint->FitToScreen();
    }
    bool showing = true;
    int shown = 0;
    // Mid-screen: the bubble fits as placed.
    platform::engine::Vector3 GetHintPosition(level::EHintPositionType) override {
        // The side asked for is ignored: any anchor gives the screen's centre, read at the time of
        // the call so it follows the current screen size.
        return {platform::engine::Screen::width() * 0.5f, platform::engine::Screen::height() * 0.5f, 0.0f};
    }
};

// Wires the real hint manager, handlers, pause manager, resource manager and window manager to
// doubles for the game state and the profile. Tests drive it from the outside, by firing signals
// on the container's bus, and read the result through Hints() and Toasts().
class HintHandlersTest : public test_support::HostFixture {
protected:
    // Order matters: signals and bindings come first, then the canvas with its Hints child, then
    // the installer, and Build last. The target is made at the end, so SetUp must have finished
    // before a test or a derived fixture uses it.
    void SetUp() override {
        container.DeclareSignal<app::GamePauseChangedSignal>();
        container.DeclareSignal<level::ResourceChangedSignal>();
        container.DeclareSignal<level::TaskCreationFailedNotEnoughResourcesSignal>();
        container.DeclareSignal<level::TaskCreationFailedNotEnoughFreeWorkersSignal>();
        container.DeclareSignal<level::TaskCreationFailedNotEnoughWorkersSignal>();
        container.DeclareSignal<level::TaskCreationFailedPathBlockedSignal>();
        container.DeclareSignal<level::TaskCreationFailedAllWorkerBoostedSignal>();
        container.DeclareSignal<app::InputOverSignal>();
        container.DeclareSignal<app::InputOutSignal>();
        container.DeclareSignal<level::InteractableDestroyedSignal>();
        container.DeclareSignal<level::TaskStatusChangedSignal>();
        container.DeclareSignal<level::TaskCreatedSignal>();
        container.Bind<app::GamePauseManager>().AsSingle();
        // The instance itself is bound, so a test that changes gameState.state after Build changes
        // what the handlers read.
        container.Bind<app::IGameStateSource>().FromInstance(gameState);
        container.Bind<level::LevelSettingsManager>().AsSingle();
        container.Bind<level::ResourceManager>().AsSingle();
        container.Bind<ui::WindowManager>().AsSingle();
        container.Bind<save::ISaveManager>().FromInstance(saves);
        // Component types are registered before the scene objects below add a Canvas or a
        // RectTransform.
        platform::ui::RegisterComponents(host().Components());
        auto& canvasObject = SceneObject::Create("GameCanvas");
        canvasObject.AddComponent<platform::ui::Canvas>();
        auto& canvas = canvasObject.AddComponent<ui::UIGameCanvas>();
        auto& hints = SceneObject::Create("Hints");
        hints.AddComponent<platform::ui::RectTransform>();
        // The Hints object has to hang under the canvas before the installer runs, as the bubbles
        // are shown inside the HUD canvas.
        hints.transform().SetParent(&canvasObject.transform());
        container.Bind<ui::UIGameCanvas>().FromInstance(canvas);
        container.Install(installer);
        container.Build();
        test_support::RecordingWindowIn(Windows(), container.Bus(), ui::FastMessageWindow::ClassName);  // the toast records its shows
        target = &SceneObject::Create("Target").AddComponent<HintTarget>();
    }
    ui::UIHintManager& Hints() { return container.Resolve<ui::UIHintManager>(); }
    // Gives the keys of the latest show, not of the whole test: after the resource failure the
    // all-boosted failure follows without a reset, and the expected list still has one key.
    // Looking the recorder up again by class name returns the window that was set up earlier.
    std::vector<std::string> Toasts() {
        std::vector<std::string> keys;
        test_support::RecordingWindow& toast = test_support::RecordingWindowIn(Windows(), container.Bus(), ui::FastMessageWindow::ClassName);
        // A toast's arguments are expected to be std::string; any_cast throws std::bad_any_cast
        // for another type, which fails the test.
        for (const std::any& arg : toast.Args()) keys.push_back(std::any_cast<std::string>(arg));
        return keys;
    }

    // Fires the pointer signals directly, with no touch or raycast simulated. A signal carries the
    // scene object, from which the hold hint's provider has to be found.
    void Over(SceneObject& object) { container.Bus().Fire(app::InputOverSignal{app::MapObjectRef(&object)}); }
    void Out(SceneObject& object) { container.Bus().Fire(app::InputOutSignal{app::MapObjectRef(&object)}); }

    // Declared before the container, so these two are destroyed after it; the container is bound
    // to both by reference and must not outlive them.
    tasks_test::FixedGameState gameState;
    test_support::ProfileSaveManager saves;
    platform::di::DiContainer container;
    ui::WindowManager& Windows() { return container.Resolve<ui::WindowManager>(); }
    ui::UIHintManagerInstaller installer;
    // Not owned here: it points at a component on the "Target" scene object and stays null until
    // SetUp has run.
    HintTarget* target = nullptr;
};

// Runs one table of failures against the same target. An empty toast list in a row means that no
// toast may show, and state set by a row, such as workerCount, stays for the rows after it.
TEST_F(HintHandlersTest, EachFailureShowsItsHintAndToast) {
    struct Row {
        const char* name;
        std::function<void()> fire;
        UIHintType hint;
        std::vector<std::string> toast;
    };
    const Row rows[] = {
        {"path blocked", [&] { container.Bus().Fire(level::TaskCreationFailedPathBlockedSignal{target, nullptr}); },
         UIHintType::ErrorNoPath, {"game.error.notpath"}},
        {"one worker needed, none", [&] {
             // The number of workers the target needs picks the hint: with 1 the plain no-workers
             // hint is expected, with 2 the double one in the next row, from the same signal.
             target->workerCount = 1;
             container.Bus().Fire(level::TaskCreationFailedNotEnoughWorkersSignal{target, level::EWorkerType::Worker});
         }, UIHintType::ErrorNoWorkers, {}},
        {"two workers needed, none", [&] {
             target->workerCount = 2;
             container.Bus().Fire(level::TaskCreationFailedNotEnoughWorkersSignal{target, level::EWorkerType::Worker});
         }, UIHintType::ErrorNoFreeWorkersDouble, {}},
        {"no free hungry dinosaur", [&] {
             // The toast key depends on the worker type. The hungry dinosaur has a key of its own,
             // while an ordinary Worker in the same signal gives no toast, as a later test checks.
             container.Bus().Fire(
                 level::TaskCreationFailedNotEnoughFreeWorkersSignal{target, level::EWorkerType::DinosaurHungry});
         }, UIHintType::ErrorNoFreeDinosaurs, {"game.error.notfreedinosaurhungry"}},
        {"too few resources", [&] {
             // Nothing was pushed to the resource manager, so both wood and food are short. The
             // toast names one resource, the first in the list: wood.
             container.Bus().Fire(level::TaskCreationFailedNotEnoughResourcesSignal{
                 target, {ResourceStack(5, EResourceType::Wood), ResourceStack(2, EResourceType::Food)}});
         }, UIHintType::ErrorNoResources, {"game.error.notenoughresources_wood"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Hides the toast left by the row before. Without this the path-blocked toast would still
        // count as showing in the worker rows, which expect none.
        test_support::RecordingWindowIn(Windows(), container.Bus(), ui::FastMessageWindow::ClassName).SetShowing(false, {});
        row.fire();
        ui::UIHint* hint = Hints().GetActiveHint(*target);
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->GetHintType(), row.hint);
        // No frame is stepped between the signal and this check, so the bubble must be created,
        // placed and fitted within the Fire call.
        EXPECT_TRUE(hint->IsFitted());
        EXPECT_EQ(test_support::RecordingWindowIn(Windows(), container.Bus(), ui::FastMessageWindow::ClassName).IsShowing(), !row.toast.empty());
        if (!row.toast.empty()) {
            EXPECT_EQ(Toasts(), row.toast);
        }
    }
    // This signal names no target, so there is no provider to hang a hint on and the toast alone
    // is checked.
    container.Bus().Fire(level::TaskCreationFailedAllWorkerBoostedSignal{});
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"game.error.allworkerboosted"}));
}

TEST_F(HintHandlersTest, AResourceHintShowsWhatIsHeldAgainstWhatIsNeeded) {
    // Holding 3 wood and no food against a need of 5 wood and 2 food makes both short, and gives
    // the bubble different numbers for held and needed.
    container.Resolve<level::ResourceManager>().Push({{3, EResourceType::Wood}});
    container.Bus().Fire(level::TaskCreationFailedNotEnoughResourcesSignal{
        target, {ResourceStack(5, EResourceType::Wood), ResourceStack(2, EResourceType::Food)}});
    ui::UIHint* hint = Hints().GetActiveHint(*target);
    // Both resources share one mixed row, not a row for each.
    ASSERT_EQ(hint->Rows().size(), 1u);
    const ui::UIHint::Row& row = hint->Rows().front();
    EXPECT_EQ(row.Kind, ui::UIRowKind::Mixed);
    ASSERT_EQ(row.ResourcesNotEnough.size(), 2u);
    // ResourcesNotEnough carries the amounts held, 3 wood and 0 food, in the order of the request.
    // The amounts needed are in Resources, where wood is 5.
    EXPECT_EQ(row.ResourcesNotEnough[0].ResourceCount, 3);
    EXPECT_EQ(row.ResourcesNotEnough[1].ResourceCount, 0);
    EXPECT_EQ(row.Resources[0].ResourceCount, 5);
    // Colour channels run from 0 to 1, so a byte value of 136 is about 0.533; the tolerance covers
    // float rounding.
    EXPECT_NEAR(row.Color.r, 136.0f / 255.0f, 1e-6f);
    // An empty list names no resource: no toast.
    test_support::RecordingWindowIn(Windows(), container.Bus(), ui::FastMessageWindow::ClassName).SetShowing(false, {});
    container.Bus().Fire(level::TaskCreationFailedNotEnoughResourcesSignal{target, {}});
    EXPECT_FALSE(test_support::RecordingWindowIn(Windows(), container.Bus(), ui::FastMessageWindow::ClassName).IsShowing());
}

// Steps time in frames of 0.1 s to check two things: a pause holds the removal back, and a removal
// that was scheduled for an older hint does not take a newer one.
TEST_F(HintHandlersTest, AnErrorHintGoesAfterOneSecondOfPlayButNeverANewerOne) {
    container.Bus().Fire(level::TaskCreationFailedPathBlockedSignal{target, nullptr});
    StepSeconds(0.5f, 0.1f);
    container.Resolve<app::GamePauseManager>().SetGamePaused(true);
    // By now 1.5 s have passed since the failure, more than the hint's second, so it is the pause
    // that keeps the bubble up.
    StepSeconds(1.0f, 0.1f);
    EXPECT_NE(Hints().GetActiveHint(*target), nullptr);  // paused: it waits
    container.Resolve<app::GamePauseManager>().SetGamePaused(false);
    // One frame after the pause is enough, though just 0.6 s were played. The second runs on
    // during the pause, and only the removal waits for its end.
    Step(1, 0.1f);
    EXPECT_EQ(Hints().GetActiveHint(*target), nullptr);

    // Two failures within the second: the older wait leaves the newer hint alone.
    container.Bus().Fire(level::TaskCreationFailedPathBlockedSignal{target, nullptr});
    // With the first failure at 0 s and the second at 0.6 s, the check at 1.2 s falls after the
    // first hint's end at 1.0 s, when the newer one is 0.6 s old. At 1.8 s the newer one is 1.2 s
    // old and gone.
    StepSeconds(0.6f, 0.1f);
    container.Bus().Fire(level::TaskCreationFailedPathBlockedSignal{target, nullptr});
    ui::UIHint* newer = Hints().GetActiveHint(*target);
    StepSeconds(0.6f, 0.1f);
    EXPECT_EQ(Hints().GetActiveHint(*target), newer);
    StepSeconds(0.6f, 0.1f);
    EXPECT_EQ(Hints().GetActiveHint(*target), nullptr);
}

TEST_F(HintHandlersTest, ATargetThatIsNoProviderGetsToastsButNoHint) {
    // A bare FakeTarget does not implement IHintProvider, so the handler has to cope with a target
    // it cannot attach a bubble to and still show the toast.
    auto& plain = SceneObject::Create("Plain").AddComponent<tasks_test::FakeTarget>();
    container.Bus().Fire(level::TaskCreationFailedPathBlockedSignal{&plain, nullptr});
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"game.error.notpath"}));
    test_support::RecordingWindowIn(Windows(), container.Bus(), ui::FastMessageWindow::ClassName).SetShowing(false, {});
    container.Bus().Fire(level::TaskCreationFailedNotEnoughFreeWorkersSignal{&plain, level::EWorkerType::Worker});
    EXPECT_FALSE(test_support::RecordingWindowIn(Windows(), container.Bus(), ui::FastMessageWindow::ClassName).IsShowing());
    EXPECT_EQ(Hints().ShownCount(), 0);
}

// Holding on an object shows what its provider fills in, one hold hint at a time.
TEST_F(HintHandlersTest, AHeldObjectShowsItsHintUntilThePointerLeaves) {
    auto& other = SceneObject::Create("Other").AddComponent<HintTarget>();
    Over(target->gameObject());
    ui::UIHint* hint = Hints().GetActiveHint(*target);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetHintType(), UIHintType::Give);
    EXPECT_EQ(target->shown, 1);
    // No Out signal is sent for the first object, so the handler itself must drop the old hold
    // hint when the pointer reaches another.
    Over(other.gameObject());  // moving on: the first goes, the second shows
    EXPECT_EQ(Hints().GetActiveHint(*target), nullptr);
    EXPECT_NE(Hints().GetActiveHint(other), nullptr);
    Out(other.gameObject());
    EXPECT_EQ(Hints().ShownCount(), 0);

    // Each row breaks one condition for a hold hint and leaves the others in order, so a failure
    // points at that condition.
    struct Row {
        const char* name;
        std::function<void()> setUp;
    };
    const Row rows[] = {
        {"before play", [&] { gameState.state = save::GameState::PreGameplay; }},
        {"paused", [&] { container.Resolve<app::GamePauseManager>().SetGamePaused(true); }},
        {"nothing to show", [&] { target->showing = false; }},
        {"no light", [&] { target->lit = false; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Puts all four conditions back before a row breaks its own; otherwise the pause of the
        // second row would also hide the hint in the rows after it.
        gameState.state = save::GameState::Gameplay;
        container.Resolve<app::GamePauseManager>().SetGamePaused(false);
        target->showing = true;
        target->lit = true;
        row.setUp();
        Over(target->gameObject());
        EXPECT_EQ(Hints().ShownCount(), 0);
    }
}

TEST_F(HintHandlersTest, AFailedTapReplacesTheHoldHintAndANeedFoodSignGivesWay) {
    // The hold hint is up first, so the error has to take its place on the same provider, not
    // stand beside it.
    Over(target->gameObject());
    container.Bus().Fire(level::TaskCreationFailedPathBlockedSignal{target, nullptr});
    ASSERT_NE(Hints().GetActiveHint(*target), nullptr);
    EXPECT_EQ(Hints().GetActiveHint(*target)->GetHintType(), UIHintType::ErrorNoPath);
    Out(target->gameObject());  // the error hint lives by its own second
    EXPECT_NE(Hints().GetActiveHint(*target), nullptr);
    Over(target->gameObject());  // another hint shows: no hold hint
    EXPECT_EQ(Hints().GetActiveHint(*target)->GetHintType(), UIHintType::ErrorNoPath);

    auto& hungry = SceneObject::Create("Hungry").AddComponent<HintTarget>();
    // Placed straight through the manager, without a handler. The added Down flag checks that the
    // sign is still recognised as a need-food one when it is combined with a direction.
    Hints().GetHint(hungry, UIHintType::ErrorNeedFood | UIHintType::Down);
    Over(hungry.gameObject());
    EXPECT_EQ(Hints().GetActiveHint(hungry)->GetHintType(), UIHintType::Give);
}

// The level loading set the profile's flag: the level runs the hint tutorial.
class HintTutorialLevelTest : public HintHandlersTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which builds the container: whatever reads the profile
        // while being built then already sees the flag.
        saves.profile.SetIsCurrentLevelWithHintTutorial(true);
        HintHandlersTest::SetUp();
    }
};

TEST_F(HintTutorialLevelTest, NeitherErrorNorHoldHintsShowButToastsDo) {
    container.Bus().Fire(level::TaskCreationFailedPathBlockedSignal{target, nullptr});
    container.Bus().Fire(level::TaskCreationFailedNotEnoughWorkersSignal{target, level::EWorkerType::Worker});
    container.Bus().Fire(level::TaskCreationFailedNotEnoughFreeWorkersSignal{target, level::EWorkerType::Worker});
    EXPECT_EQ(Hints().ShownCount(), 0);
    container.Bus().Fire(level::TaskCreationFailedNotEnoughResourcesSignal{target, {ResourceStack(5, EResourceType::Wood)}});
    EXPECT_EQ(Hints().ShownCount(), 0);
    // Several failures were fired without a reset, yet one key is expected, because the recorder
    // keeps the latest show.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"game.error.notenoughresources_wood"}));
    Over(target->gameObject());
    EXPECT_EQ(Hints().ShownCount(), 0);
    // A second provider on which no tap has failed, so the missing hold hint cannot be put down to
    // the errors fired at the first target.
    auto& plain = SceneObject::Create("Plain").AddComponent<HintTarget>();
    Over(plain.gameObject());
    EXPECT_EQ(Hints().ShownCount(), 0);
}

// No raw key reaches a toast: every key the handler can build has a text in
// each shipped language.
TEST(TaskCreationFailedKeysTest, EveryToastKeyHasATextInEveryLanguage) {
    const auto keys = ui::TaskCreationFailedHandler::ToastKeys();
    // Guards against a pass without checks: with an empty key list the loops below would have
    // nothing to test.
    ASSERT_GT(keys.size(), 20u);
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        const auto texts = platform::json::LoadFile(test_support::ContentDir() / "texts" / (std::string(language) + ".json"));
        for (const std::string& key : keys) {
            EXPECT_TRUE(texts.contains(key)) << key;
            // A missing key is reported by the check above and then skipped, so the lookup is not
            // made and the remaining keys are still tested.
            if (texts.contains(key)) {
                EXPECT_FALSE(texts[key].get<std::string>().empty()) << key;
            }
        }
    }
}

}  // namespace
}  // namespace ui_test
