#pragma once
// Window managers for the tests of their callers: a manager of a level or
// menu scene made by hand in a container (no scene object), announced to the
// container's mirror while it lives, and the templates of the shipped
// windows that the project-wide installer makes.

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/input/InputSignals.h"
#include "app/scenes/SceneManagerSignals.h"
#include "app/text/LocalizationChangedSignal.h"
#include "app/pause/GamePauseManager.h"
#include "platform/di/DiContainer.h"
#include "ui/framework/canvases/CanvasUpdateSignal.h"
#include "ui/windows/installers/WindowManagerInstaller.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManagerMirrors.h"

#include <optional>
#include <type_traits>

namespace test_support {

// Attach after the container is built (it resolves the game state and the
// pause manager there); the manager goes with this object or with Detach
// (the mirror reads none from then on; the destructor leaves the mirror,
// which may be gone, alone).
template <class TManager, class TMirror>
class HandMadeWindows {
public:
    TManager& Attach(platform::di::DiContainer& c) {
        _manager.emplace(c, c.Bus(), c.Resolve<app::IGameStateSource>(), c.Resolve<app::GamePauseManager>());
        _bus = &c.Bus();
        _mirror = &c.Resolve<TMirror>();
        Announce(&*_manager);
        return *_manager;
    }
    void Detach() {
        if (_mirror != nullptr) Announce(nullptr);
        _mirror = nullptr;
        _manager.reset();
    }
    TManager& operator*() { return *_manager; }
    TManager* operator->() { return &*_manager; }
    // The bus of the container the manager was attached to.
    platform::signals::SignalBus& Bus() { return *_bus; }

private:
    void Announce(TManager* manager) {
        if constexpr (std::is_same_v<TMirror, ui::GameWindowManagerMirror>) {
            _mirror->OnGameWindowRegister({manager});
        } else {
            _mirror->OnWindowRegister({manager});
        }
    }

    std::optional<TManager> _manager;
    platform::signals::SignalBus* _bus = nullptr;
    TMirror* _mirror = nullptr;
};

using HandMadeLevelWindows = HandMadeWindows<ui::GameWindowManager, ui::GameWindowManagerMirror>;
using HandMadeMenuWindows = HandMadeWindows<ui::MenuWindowManager, ui::MenuWindowManagerMirror>;

// A common manager, a menu and a level manager over their own container and
// pause manager, outside any context, for the test of one caller; the test
// sets the game state.
class StandaloneWindows {
public:
    struct GameState final : app::IGameStateSource {
        save::GameState state = save::GameState::Menu;
        save::GameState GetCurrentState() const override { return state; }
    };

    StandaloneWindows() { _container.Build(); }

    // The bus the three managers were made with.
    platform::signals::SignalBus& Bus() { return _container.Bus(); }

    GameState gameState;

private:
    struct Declared {
        explicit Declared(platform::di::DiContainer& c) { c.DeclareSignal<app::GamePauseChangedSignal>(); }
    };
    platform::di::DiContainer _container;
    Declared _declared{_container};

public:
    app::GamePauseManager pause{_container.Bus()};
    ui::WindowManager common{_container, _container.Bus(), gameState, pause};
    ui::MenuWindowManager menu{_container, _container.Bus(), gameState, pause};
    ui::GameWindowManager level{_container, _container.Bus(), gameState, pause};
};

// The signals a project container declares for WindowManagerInstaller and
// the windows it makes, where no other installer of the test declares them.
inline void DeclareProjectWindowSignals(platform::di::DiContainer& c) {
    c.DeclareSignal<app::GamePauseChangedSignal>();
    c.DeclareSignal<app::SceneUnloadSignal>();
    c.DeclareSignal<app::SceneLoadedSignal>();
    c.DeclareSignal<app::GameStateChangedSignalPtr>();
    c.DeclareSignal<app::LocalizationChangedSignal>();
    c.DeclareSignal<ui::CanvasUpdateSignal>();
    c.DeclareSignal<app::InputUIBlockedSignal>();
    c.DeclareSignal<app::InputUIUnblockedSignal>();
}

// The shipped templates (content/settings/WindowManagerInstaller.json); the
// host needs the content folder and the window components registered.
inline ui::WindowManagerInstallerSettings ShippedWindowTemplates() {
    ui::WindowManagerInstallerSettings templates;
    templates.FastMessageWindow = "ui/windows/FastMessageWindow";
    templates.GenericDialogWindow = "ui/windows/GenericDialogWindow";
    templates.GenericDialogBigWindow = "ui/windows/GenericDialogBigWindow";
    templates.InfinityLoadingWindow = "ui/windows/InfinityLoadingWindow";
    templates.LoadingLevelWindow = "ui/windows/LoadingLevelWindow";
    return templates;
}

}  // namespace test_support
