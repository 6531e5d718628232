#pragma once
// Gives the back key (read as Escape) one meaning across the game.
//
// Protocol: Initialize subscribes to BackButtonPressedSignal, Dispose
// unsubscribes; Tick handles a back press when Escape went down this frame;
// the signal is handled the same way. A press first offers the key to the
// last opened window of the common, then the menu, then the level window
// manager (the first that shows a window uses the press up, closing the
// window only when it agrees). With no window open it shows the exit dialog
// in Menu, or PauseWindow on the level's manager in PreGameplay and
// Gameplay; in any other state it does nothing.

#include "app/flow/GameManager.h"
#include "app/flow/GameSignals.h"
#include "core/text/ILocalizationSystem.h"
#include "core/logging/LogSystem.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/managers/WindowManagerMirrors.h"

namespace app {

// No component fires it here; it is answered like the key.
struct BackButtonPressedSignal {};

class BackButtonHandler : public platform::di::IInitializable,
                          public platform::di::ITickable,
                          public platform::di::IDisposable {
public:
    using Interfaces =
        platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<core::LogSystem*, platform::signals::SignalBus&, ui::WindowManager&,
                                        ui::MenuWindowManagerMirror&, ui::GameWindowManagerMirror&, GameManager&,
                                        core::ILocalizationSystem*>;
    BackButtonHandler(core::LogSystem* logSystem, platform::signals::SignalBus& signalBus,
                      ui::WindowManager& windowManager, ui::MenuWindowManagerMirror& menuWindowManagerMirror,
                      ui::GameWindowManagerMirror& gameWindowManagerMirror, GameManager& gameManager,
                      core::ILocalizationSystem* localizationSystem);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void OnBackButtonPressed();
    bool TryCloseWindow();
    static void OfferBackButton(ui::WindowManager& manager);
    void ShowExitDialog();

    core::LogSystem* _logSystem;
    platform::signals::SignalBus& _signalBus;
    ui::WindowManager& _windowManager;
    ui::MenuWindowManagerMirror& _menuWindowManagerMirror;
    ui::GameWindowManagerMirror& _gameWindowManagerMirror;
    GameManager& _gameManager;
    core::ILocalizationSystem* _localizationSystem;
    bool _subscribed = false;
};

}  // namespace app
