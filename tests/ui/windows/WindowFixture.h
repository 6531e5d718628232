#pragma once
// A host and a project-wide container with what the window framework takes:
// the pause manager, a game state the test sets, the common manager, the
// two mirrors and the window signals. Test windows note their hooks in the
// journal; the fixture notes every pause write, show, hide and canvas update.

#include "analytics/IGameAnalyticsGroup.h"
#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "app/scenes/SceneManagerSignals.h"
#include "app/text/LocalizationChangedSignal.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "save/ISaveManager.h"
#include "tests/platform/di/DiTestSupport.h"
#include "ui/framework/canvases/CanvasUpdateSignal.h"
#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/GameWindowManagerMirror.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/managers/WindowRegisterSignals.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {

using di_test::Note;
using platform::di::DiContainer;
using platform::engine::SceneObject;

struct FixedGameState final : app::IGameStateSource {
    save::GameState state = save::GameState::Gameplay;
    save::GameState GetCurrentState() const override { return state; }
};

// Notes its hooks as "<object>.<hook>".
class NotingWindow : public ui::BaseWindow {
public:
    void SetCanBeClosed(bool value) { _canBeClosed = value; }
    void SetAnimations(bool scale, bool fade) {
        _scaleAnimation = scale;
        _fadeAnimation = fade;
    }
    std::function<void()> onHideBegin;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override {
        BaseWindow::OnShowBegin(args);
        Note(name() + ".ShowBegin");
    }
    void OnShowComplete() override { Note(name() + ".ShowComplete"); }
    void OnHideBegin() override {
        Note(name() + ".HideBegin");
        if (onHideBegin) onHideBegin();
    }
    void OnHideComplete() override {
        Note(name() + ".HideComplete");
        BaseWindow::OnHideComplete();
    }
};

// Registers with the common manager.
class CommonWindow : public NotingWindow {
public:
    using InjectBase = ui::BaseWindow;
    void Construct(ui::WindowManager& windowManager) { windowManager.RegisterWindow(*this); }
};
class DialogWindow : public CommonWindow {};
// Registers with the level's manager.
class LevelWindow : public NotingWindow {
public:
    using InjectBase = ui::BaseWindow;
    void Construct(ui::GameWindowManager& windowManager) { windowManager.RegisterWindow(*this); }
};
// Registers nowhere.
class LoneWindow : public NotingWindow {};

class WindowFixture : public di_test::DiTest {
public:
    ~WindowFixture() override {
        for (DiContainer* c : {scene.get(), project.get()}) {
            if (c != nullptr && !c->IsDisposed()) c->Dispose();
        }
        DestroyScenes();
    }

    // The window object `name` (with the child "Window" as its panel when
    // `withRoot`) holding a T, bound as a single of its kind; a project-wide
    // one (`kept`) survives scene loads.
    template <class T>
    static void BindWindow(DiContainer& c, std::string name, bool withRoot = false, bool kept = false) {
        c.Bind<T, platform::di::IInitializable, platform::di::IDisposable>()
            .FromMethod([name, withRoot, kept](DiContainer& container) -> T& {
                SceneObject& object = SceneObject::Create(name);
                if (withRoot) SceneObject::Create("Window").SetParent(&object, false);
                if (kept) platform::engine::Object::DontDestroyOnLoad(&object);
                return container.InstantiateComponent<T>(object);
            })
            .AsSingle()
            .NonLazy();
    }

protected:

    void BuildProject(const std::function<void(DiContainer&)>& more = {}) {
        project = std::make_unique<DiContainer>();
        DiContainer& c = *project;
        c.DeclareSignal<app::GamePauseChangedSignal>();
        c.DeclareSignal<app::SceneUnloadSignal>();
        c.DeclareSignal<app::SceneLoadedSignal>();
        c.DeclareSignal<app::GameStateChangedSignalPtr>();
        c.DeclareSignal<app::LocalizationChangedSignal>();
        c.DeclareSignal<ui::WindowShowSignal>();
        c.DeclareSignal<ui::WindowHideSignal>();
        c.DeclareSignal<ui::GameWindowRegisterSignal>();
        c.DeclareSignal<ui::MenuWindowRegisterSignal>();
        c.DeclareSignal<ui::CanvasUpdateSignal>();
        c.Bind<app::IGameStateSource>().FromInstance(gameState);
        c.Bind<app::GamePauseManager>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::WindowManager>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::GameWindowManagerMirror>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::MenuWindowManagerMirror>().AsSingle();
        if (more) more(c);
        c.Build();
        auto& bus = c.Bus();
        _tokens.push_back(bus.Subscribe<app::GamePauseChangedSignal>([](const app::GamePauseChangedSignal& s) {
            Note(s.Flag ? "pause:on" : "pause:off");
        }));
        _tokens.push_back(bus.Subscribe<ui::WindowShowSignal>([](const ui::WindowShowSignal& s) {
            Note("WindowShowSignal " + NameOf(s.Window));
        }));
        _tokens.push_back(bus.Subscribe<ui::WindowHideSignal>([](const ui::WindowHideSignal& s) {
            Note("WindowHideSignal " + NameOf(s.Window));
        }));
    }

    // A level scene's container below the project: its manager and `more`.
    void BuildScene(const std::function<void(DiContainer&)>& more = {}) {
        scene = std::make_unique<DiContainer>(project.get());
        scene->BindInterfacesAndSelfTo<ui::GameWindowManager>().AsSingle();
        if (more) more(*scene);
        scene->Build();
    }

    static std::string NameOf(const ui::IWindow* window) {
        const auto* component = dynamic_cast<const platform::engine::Component*>(window);
        return component != nullptr ? component->name() : "?";
    }

    ui::WindowManager& Common() { return project->Resolve<ui::WindowManager>(); }
    ui::GameWindowManager& Level() { return scene->Resolve<ui::GameWindowManager>(); }
    app::GamePauseManager& Pause() { return project->Resolve<app::GamePauseManager>(); }
    template <class T>
    T& Window() {
        DiContainer* from = scene != nullptr ? scene.get() : project.get();
        return from->Resolve<T>();
    }

    FixedGameState gameState;
    std::unique_ptr<DiContainer> project;
    std::unique_ptr<DiContainer> scene;

private:
    std::vector<platform::signals::SubscriptionToken> _tokens;
};

}  // namespace ui_test
