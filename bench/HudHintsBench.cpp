// A failed tap's feedback: TaskCreationFailedNotEnoughResourcesSignal for a
// hint provider needing three resources, answered by the failed-tap handler
// with an error hint (GetHint, a three-item have/need row, FitToScreen) and
// its toast. The limit: under 50 µs. The bubble is the shipped template on a
// HUD canvas with its pools and the built-in icon locator; between
// iterations (untimed) frames run until the replaced bubble has faded out
// and gone back to its pool, as it would in play.

#include "app/input/InputSignals.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/level/tasks/support/TaskDoubles.h"
#include "tests/support/Paths.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/locators/UIIconLocatorResource.h"
#include "ui/hud/hints/IHintProvider.h"
#include "ui/hud/hints/UIHintManager.h"
#include "ui/hud/hints/UIHintManagerInstaller.h"
#include "app/flow/IGameStateSource.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "tests/support/RecordingWindow.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

// A task target that is also a hint provider, so one object serves both as the signal's target and
// as the thing the hint belongs to. Its answers are constants and add next to nothing to the
// measured time.
class HintTarget final : public tasks_test::FakeTarget, public ui::IHintProvider {
public:
    bool IsShowingHint() override { return true; }
    void OnHintShown(ui::UIHint*) override {}
    // The default vector for any position type, so the bubble is placed from the same point on
    // every tap.
    platform::engine::Vector3 GetHintPosition(level::EHintPositionType) override { return {}; }
};

void BM_FailedTapErrorHint(benchmark::State& state) {
    platform::engine::HostOptions options;
    options.contentPath = test_support::ContentDir();
    platform::engine::Host host(options);
    // Declared after the host, so the container is destroyed first, while the host is still there.
    platform::di::DiContainer container;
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
    container.Bind<level::LevelSettingsManager>().AsSingle();
    container.Bind<level::ResourceManager>().AsSingle();
    struct Gameplay final : app::IGameStateSource {
        save::GameState GetCurrentState() const override { return save::GameState::Gameplay; }
    } gameplay;
    container.Bind<app::IGameStateSource>().FromInstance(gameplay);
    container.Bind<ui::WindowManager>().AsSingle();
    // Needed before UI components can be made by name from a template, as the hint bubble is.
    platform::ui::RegisterComponents(host.Components());
    auto& canvasObject = platform::engine::SceneObject::Create("GameCanvas");
    canvasObject.AddComponent<platform::ui::Canvas>();
    auto& canvas = canvasObject.AddComponent<ui::UIGameCanvas>();
    auto& hints = platform::engine::SceneObject::Create("Hints");
    hints.AddComponent<platform::ui::RectTransform>().SetFullStretch();
    hints.transform().SetParent(&canvasObject.transform());
    container.Bind<ui::UIGameCanvas>().FromInstance(canvas);
    container.Bind<ui::IUIIconLocator>().To<ui::UIIconLocatorResource>().AsSingle();
    ui::UIHintManagerInstaller installer;
    container.Install(installer);
    // Bindings end here. The recording window below needs the built container, since it is given
    // the resolved WindowManager and the bus.
    container.Build();
    test_support::RecordingWindowIn(container.Resolve<ui::WindowManager>(), container.Bus(), ui::FastMessageWindow::ClassName);  // the toast records its shows
    auto& target = platform::engine::SceneObject::Create("Target").AddComponent<HintTarget>();
    // Three stacks, one for each item of the hint's row: 5 Wood, 2 Food and 1 Bone. The same
    // signal is fired on each iteration, so every tap asks for the same row.
    const level::TaskCreationFailedNotEnoughResourcesSignal failed{
        &target,
        {level::ResourceStack(5, level::EResourceType::Wood), level::ResourceStack(2, level::EResourceType::Food),
         level::ResourceStack(1, level::EResourceType::Bone)}};
    for (auto _ : state) {
        // Only Fire is timed, so the handler's answer is measured as far as it is made within this
        // call.
        container.Bus().Fire(failed);
        state.PauseTiming();
        // Six frames of 1/60 give the replaced bubble 0.1 seconds of host time to fade out and
        // return to its pool. With fewer, bubbles could pile up and a tap might have to make a new
        // one instead of reusing one.
        for (int i = 0; i < 6; ++i) host.Step(1.0f / 60.0f);
        state.ResumeTiming();
    }
    // After any number of taps one hint must remain. Zero would mean the last signal left none,
    // two or more that old ones were not cleared, and in neither case is the time that of one
    // replaced bubble. After the loop, SkipWithError still marks the run as failed.
    if (container.Resolve<ui::UIHintManager>().ShownCount() != 1) state.SkipWithError("no hint shown");
}
BENCHMARK(BM_FailedTapErrorHint)->Unit(benchmark::kMicrosecond);

}  // namespace
