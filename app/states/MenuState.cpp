/*
 * Brings the player to the menu scene and closes the loading phase. Start picks a loading window
 * by the previous state, and a routine on the async manager later hides that window and marks the
 * state ready. State and routines share one Progress object: the routines hold it by shared_ptr,
 * and its back pointer tells them whether the state still exists.
 */
#include "app/states/MenuState.h"

#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/SceneManagerSignals.h"
#include "core/logging/LogSystem.h"
#include "meta/store/IAdSystem.h"
#include "online/packs/IBundleProvider.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "ui/windows/level/LoadingLevelWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <string>

namespace app {

namespace {

using platform::routines::Routine;

// The shared_ptr is taken by value so the routine's frame keeps the progress alive during the
// wait. If the bundles are ready when the 5 seconds end, the flag stays false.
Routine LoadTimeout(std::shared_ptr<MenuState::Progress> progress, online::IBundleProvider& bundles) {
    co_await platform::routines::WaitForSeconds(MenuState::kLoadTimeoutSeconds);
    if (!bundles.IsReady()) progress->isLoadingTimeout = true;
}

// Plain pointers copied into the callback and the routine, so neither needs the state; the
// services must outlive both.
struct MenuServices {
    platform::signals::SignalBus* bus;
    ui::WindowManager* windows;
    meta::IAdSystem* ads;
    online::IBundleProvider* bundles;
    AsyncManager* async;
};

Routine MenuShown(std::shared_ptr<MenuState::Progress> progress, MenuServices services, bool success,
                  save::GameState previous) {
    if (!success) {
        progress->MarkReady();
        co_return;
    }
    core::LogSystem::Trace("[MenuState] Menu scene loaded");
    services.bus->Fire(SceneLoadedSignal{EScene::Menu});
    if (previous == save::GameState::Empty) {
        services.async->StartRoutine(LoadTimeout(progress, *services.bundles));
        online::IBundleProvider* bundles = services.bundles;
        // Bundles ready after 2 seconds end the wait then; bundles that stay unready end it once
        // LoadTimeout sets the flag. The traced text asks the provider again, so ready bundles
        // count as complete even with the flag set.
        auto loadedOrTimedOut = [progress, bundles] { return bundles->IsReady() || progress->isLoadingTimeout; };
        co_await platform::routines::WaitUntil(loadedOrTimedOut);
        std::string text = "[MenuState] ";
        text += bundles->IsReady() ? "Complete load" : "Load timeout";
        core::LogSystem::Trace(text);
        services.windows->Hide<ui::InfinityLoadingWindow>();
    } else {
        services.windows->Hide<ui::LoadingLevelWindow>();
        services.ads->TryShowInterstitial();
    }
    progress->MarkReady();
}

}  // namespace

MenuState::MenuState(SceneManager* sceneManager, ui::WindowManager& windowManager,
                     platform::signals::SignalBus& signalBus, GameManager& gameManager, save::ISaveManager& saveManager,
                     meta::IAdSystem& adSystem, online::IBundleProvider& bundleProvider, AsyncManager& asyncManager)
    : _sceneManager(sceneManager), _windowManager(windowManager), _signalBus(signalBus), _gameManager(gameManager),
      _saveManager(saveManager), _adSystem(adSystem), _bundleProvider(bundleProvider), _asyncManager(asyncManager),
      _progress(std::make_shared<Progress>()) {
    _progress->state = this;
}

// Routines may still hold the progress after this; with the pointer cleared, MarkReady does
// nothing instead of writing to a destroyed state.
MenuState::~MenuState() { _progress->state = nullptr; }

bool MenuState::IsLoadingTimeout() const { return _progress->isLoadingTimeout; }

void MenuState::Start(const GameStateArgs& args) {
    core::LogSystem::Debug("[MenuState] Menu state start");
    if (!args.empty()) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // foreign argument leaves the tab as it was.
        if (const auto* given = std::any_cast<MenuStateArguments>(&args.front())) _args = *given;
    }
    // Read before the switch and handed along, so the routine hides the same window that is shown
    // here, however late the callback comes.
    const save::GameState previous = _gameManager.GetPreviousState();
    if (previous != save::GameState::Empty) {
        ui::LoadingLevelWindow::WindowParams params{ui::LoadingLevelWindow::EWindowType::Simple};
        _windowManager.Show<ui::LoadingLevelWindow>({params});
    } else {
        _windowManager.Show<ui::InfinityLoadingWindow>();
    }
    if (_sceneManager == nullptr) {
        OnMenuSwitched(false, previous);
        return;
    }
    // The callback may come after the state is gone; it reaches only the
    // shared progress and project-wide services.
    std::shared_ptr<Progress> progress = _progress;
    MenuServices services{&_signalBus, &_windowManager, &_adSystem, &_bundleProvider, &_asyncManager};
    AsyncManager* async = &_asyncManager;
    _sceneManager->SwitchScene("menu", [progress, services, async, previous](bool success) {
        async->StartRoutine(MenuShown(progress, services, success, previous));
    });
}

void MenuState::OnMenuSwitched(bool success, save::GameState previous) {
    MenuServices services{&_signalBus, &_windowManager, &_adSystem, &_bundleProvider, &_asyncManager};
    _asyncManager.StartRoutine(MenuShown(_progress, services, success, previous));
}

}  // namespace app
