/*
 * Sends the Escape key and BackButtonPressedSignal through one method, OnBackButtonPressed.
 * TryCloseWindow gets the press first and walks the window managers; only when it returns false
 * does the game state choose between the exit dialog and the pause window. The key works from Tick
 * alone, while the signal is heard only between Initialize and Dispose.
 */
#include "app/pause/BackButtonHandler.h"

#include "app/flow/GameManager.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/input/Input.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/level/PauseWindow.h"

namespace app {

BackButtonHandler::BackButtonHandler(core::LogSystem* logSystem, platform::signals::SignalBus& signalBus,
                                     ui::WindowManager& windowManager,
                                     ui::MenuWindowManagerMirror& menuWindowManagerMirror,
                                     ui::GameWindowManagerMirror& gameWindowManagerMirror, GameManager& gameManager,
                                     core::ILocalizationSystem* localizationSystem)
    : _logSystem(logSystem), _signalBus(signalBus), _windowManager(windowManager),
      _menuWindowManagerMirror(menuWindowManagerMirror), _gameWindowManagerMirror(gameWindowManagerMirror),
      _gameManager(gameManager), _localizationSystem(localizationSystem) {}

void BackButtonHandler::Initialize() {
    _signalBus.Subscribe<BackButtonPressedSignal>(this, &BackButtonHandler::OnBackButtonPressed);
    _subscribed = true;
}

void BackButtonHandler::Dispose() {
    // The flag makes a second Dispose, or one without Initialize, do nothing.
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<BackButtonPressedSignal>(this, &BackButtonHandler::OnBackButtonPressed);
}

void BackButtonHandler::Tick() {
    if (platform::engine::Input::GetKeyDown(platform::engine::KeyCode::Escape)) OnBackButtonPressed();
}

void BackButtonHandler::OnBackButtonPressed() {
    // True means the press is used up, which includes a window that refused to close.
    if (TryCloseWindow()) return;
    const save::GameState state = _gameManager.GetCurrentState();
    if (state == save::GameState::Menu) {
        ShowExitDialog();
        return;
    }
    if (state == save::GameState::PreGameplay || state == save::GameState::Gameplay) {
        ui::GameWindowManager* level = _gameWindowManagerMirror.GetManager();
        // The mirror may have no level manager to give, and the press then has no effect.
        if (level != nullptr && !level->IsShowingAny()) level->Show<ui::PauseWindow>();
    }
}

// A manager that shows something but has no last opened window passes the press on, yet the press
// still counts as used. If the common manager is in that state and the other two show nothing, the
// result is true, so neither the exit dialog nor the pause window opens on top.
bool BackButtonHandler::TryCloseWindow() {
    bool windowWasShowing = false;
    if (_windowManager.IsShowingAny()) {
        windowWasShowing = true;
        if (_windowManager.GetLastOpenedWindow() != nullptr) {
            OfferBackButton(_windowManager);
            return true;
        }
    }
    if (ui::MenuWindowManager* menu = _menuWindowManagerMirror.GetManager(); menu != nullptr && menu->IsShowingAny()) {
        windowWasShowing = true;
        if (menu->GetLastOpenedWindow() != nullptr) {
            OfferBackButton(*menu);
            return true;
        }
    }
    if (ui::GameWindowManager* level = _gameWindowManagerMirror.GetManager();
        level != nullptr && level->IsShowingAny()) {
        // No test for a last opened window is needed here, because OfferBackButton returns on null
        // and the result is true either way.
        OfferBackButton(*level);
        return true;
    }
    return windowWasShowing;
}

void BackButtonHandler::OfferBackButton(ui::WindowManager& manager) {
    ui::IWindow* window = manager.GetLastOpenedWindow();
    if (window == nullptr) return;
    // OnBackButton decides: on false the window stays open.
    if (manager.OnBackButton(*window)) manager.Hide(*window);
}

void BackButtonHandler::ShowExitDialog() {
    ui::GenericDialogWindow::WindowParams params;
    params.HeaderText = "ui.window.exit.header";
    params.DescriptionText = "ui.window.exit.description";
    params.LocalizeText = true;
    params.AllowCloseButton = true;

    ui::GenericDialogWindow::ButtonParams no;
    no.Text = "ui.common.no";
    no.LocalizeText = true;
    no.State = ui::GenericDialogWindow::ButtonState::Red;

    ui::GenericDialogWindow::ButtonParams yes;
    yes.Text = "ui.common.yes";
    yes.LocalizeText = true;
    yes.State = ui::GenericDialogWindow::ButtonState::Green;
    // Only this button carries an action here; the other leaves ClickAction as it was constructed.
    yes.ClickAction = [] { platform::engine::Application::Quit(); };

    params.Buttons = {std::move(no), std::move(yes)};
    // The parameters travel in a std::any, so the receiver must cast to exactly WindowParams.
    // While the dialog shows on the common manager, the next press meets it first in
    // TryCloseWindow, so a second dialog is not stacked on it.
    _windowManager.Show<ui::GenericDialogWindow>({std::any(std::move(params))});
}

}  // namespace app
