/*
 * Drives the real bar managers through signals and frames. The constructor registers the component
 * types and builds the canvas, then `BuildBars` hands the level its signals, the canvas and the
 * installers. After that a test places states, fires start, speed and stop signals on the level
 * bus, steps frames, and reads the bars through managers obtained with `Resolve`. The game state
 * is shared by the fixture and the managers, so a test can steer them by writing it directly or by
 * announcing the change with a signal. `BuildBars` has to run before anything is resolved.
 */
#pragma once
// A level for the progress bars: the interactable test level (pause, a
// settable game state, the sub-level manager), a HUD canvas with the bars'
// parent children, and every bar installer with its shipped settings and
// templates. States are probe states on plain interactables; `At` puts one
// at a map point (y below -9 lies on a lower sub-level).

#include "app/flow/GameSignals.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/restoreable/RestoreableState.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/graphics/Image.h"
#include "tests/level/interactables/InteractableFixture.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/hud/bars/common/BarComponents.h"
#include "ui/hud/bars/producing/ProducingBarInstaller.h"
#include "ui/hud/bars/producing/WorkerProducingBarInstaller.h"
#include "ui/hud/bars/timers/CooldownBarInstaller.h"
#include "ui/hud/bars/timers/RestoreableBarInstaller.h"
#include "ui/hud/bars/timers/RoundBarInstaller.h"
#include "ui/hud/bars/workers/DroppableBarInstaller.h"
#include "ui/hud/bars/workers/InteractionBarInstaller.h"
#include "ui/hud/bars/workers/MultiplyBarInstaller.h"
#include "ui/hud/bars/workers/TapableBarInstaller.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bars_test {

using platform::engine::SceneObject;
using platform::engine::Vector3;

class BarsFixture : public interactables_test::InteractableFixture {
protected:
    // One parent for each installer below. The tests rely on these names too: a producing bar is
    // expected under the child "ProducingBar", and the cooldown container is looked up as
    // "CooldownBar".
    static constexpr const char* kParents[] = {"ProducingBar", "WorkerProducingBar", "RoundBar",
                                               "RestoreableBar", "CooldownBar", "InteractionBar",
                                               "DroppableBar", "TapableBar", "MultiplyBar"};

    BarsFixture() {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterBarComponents(host().Components());
        auto& canvasObject = SceneObject::Create("GameCanvas");
        // Set here, before any container exists, because `BuildBars` dereferences the pointer when
        // it binds the canvas.
        canvas = &canvasObject.AddComponent<ui::UIGameCanvas>();
        for (const char* name : kParents) {
            SceneObject::Create(name).transform().SetParent(&canvasObject.transform());
        }
    }

    // `more` adds bindings before the container is built.
    void BuildBars(const std::function<void(platform::di::DiContainer&)>& more = {}) {
        // `more` is captured by value, so the callback does not depend on the caller's temporary
        // function object.
        BuildLevel([this, more](platform::di::DiContainer& c) {
            c.DeclareSignal<app::GameStateChangedSignalPtr>();
            c.DeclareSignal<level::SubLevelChangedSignal>();
            c.DeclareSignal<level::TaskStatusChangedSignal>();
            c.DeclareSignal<level::TaskRemovedSignal>();
            c.Bind<ui::UIGameCanvas>().FromInstance(*canvas);
            c.Install(producing);
            c.Install(workerProducing);
            c.Install(round);
            c.Install(restoreable);
            c.Install(cooldown);
            c.Install(interaction);
            c.Install(droppable);
            c.Install(tapable);
            c.Install(multiply);
            // The default is an empty function, and calling one throws, hence the test. Extra
            // bindings come after those of the installers.
            if (more) more(c);
        });
    }

    template <class TState = interactables_test::ProbeState>
    TState& At(const Vector3& position, std::function<void(TState&)> setup = {}) {
        // The running number keeps the object names distinct: "Obj0", "Obj1" and so on.
        auto& controller = MakeInteractable<level::StateController>("Obj" + std::to_string(objects++), position,
                                                                     {State<TState>(setup)});
        // The controller is given exactly one state, so the front entry is the one just made; the
        // cast gives back its concrete type. Callers reach the owning object through the state's
        // root transform.
        return *dynamic_cast<TState*>(controller.States.front());
    }

    // A restoreable state with its two looks (ready and empty).
    level::RestoreableState& RestoreableAt(const Vector3& position) {
        return At<level::RestoreableState>(position, [](level::RestoreableState& s) {
            for (const char* look : {"Ready", "Empty"}) {
                SceneObject::Create(look).transform().SetParent(&s.transform());
            }
        });
    }

    // The old state is copied into the signal before it is overwritten, and the new one is stored
    // before firing, so a handler that reads the shared state already sees the new value. Passing
    // the current state still fires, with old and new equal.
    void ChangeGameState(save::GameState state) {
        auto signal = std::make_shared<app::GameStateChangedSignal>();
        signal->OldGameState = gameState.state;
        signal->NewGameState = state;
        gameState.state = state;
        LevelBus().Fire(app::GameStateChangedSignalPtr(signal));
    }

    template <class T>
    T& Resolve() {
        return scene->Resolve<T>();
    }

    template <class TBar>
    static float FillOf(const TBar* bar) {
        // A missing bar gives -1, which cannot be mistaken for an empty bar at 0.
        return bar != nullptr ? bar->FillAmount() : -1.0f;
    }

    ui::UIGameCanvas* canvas = nullptr;
    ui::ProducingBarInstaller producing;
    ui::WorkerProducingBarInstaller workerProducing;
    ui::RoundBarInstaller round;
    ui::RestoreableBarInstaller restoreable;
    ui::CooldownBarInstaller cooldown;
    ui::InteractionBarInstaller interaction;
    ui::DroppableBarInstaller droppable;
    ui::TapableBarInstaller tapable;
    ui::MultiplyBarInstaller multiply;
    int objects = 0;
};

}  // namespace bars_test
