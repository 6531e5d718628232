/*
 * Gives each navigation button its tap action and, where needed, its condition for being offered.
 * Every handler runs the base click first and then asks a window manager for its window, doing
 * nothing when that manager is missing. Buttons that do not belong to the current build switch
 * their own object off in OnCreated, while IsAvailable answers separately from the state of the
 * managers.
 */
#include "ui/menu/counters/HSNavigationButtons.h"

#include "core/runtime/GamePlatformHelper.h"
#include "devtools/devmode/DevModeManager.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "online/community/IMailManager.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/settings/SettingsWindow.h"
#include "devtools/devmode/DevMenuWindow.h"
#include "ui/windows/rewards/InboxMessageWindow.h"
#include "ui/menu/clans/MainMenuWindow.h"

#include <any>
#include <utility>

namespace ui {

void HSMainMenuButton::OnCreated() {
    HomeScreenButton::OnCreated();
    // The position is read once, here; a later move of the button does not reach the registered
    // target.
    _flyIn.Register(_signalBus, transform().position(), [this] { DoShake(); });
}

void HSMainMenuButton::OnDestroyed() {
    HomeScreenButton::OnDestroyed();
    _flyIn.Unregister();
}

void HSMainMenuButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    if (_menuWindowManager != nullptr) _menuWindowManager->Show<MainMenuWindow>();
}

bool HSInboxButton::IsAvailable() const { return CountNotifications() > 0; }

// Also decides IsAvailable, so without a mail manager the count is 0 and the inbox is not offered.
int HSInboxButton::CountNotifications() const { return _mailManager != nullptr ? _mailManager->GetUnreadCount() : 0; }

void HSInboxButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    if (_mailManager == nullptr || _menuWindowManager == nullptr) return;
    online::InboxMessage top = _mailManager->GetLastUnreadMessage();
    // The unread mail may have gone since the button was last refreshed, so an empty message opens
    // nothing.
    if (top.IsEmpty()) return;
    // The message travels inside a std::any, so the window has to ask for exactly
    // online::InboxMessage to get it back.
    _menuWindowManager->Show<InboxMessageWindow>({std::any(std::move(top))});
}

void HSSettingsButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    if (_menuWindowManager != nullptr) _menuWindowManager->Show<SettingsWindow>();
}

// Depends on the developer mode flag alone; the kind of build is dealt with in OnCreated.
bool HSDevMenuButton::IsAvailable() const { return _devModeManager != nullptr && _devModeManager->DevModeFlag; }

void HSDevMenuButton::OnCreated() {
    HomeScreenButton::OnCreated();
    if (!devtools::IsDeveloperBuild()) gameObject().SetActive(false);
}

void HSDevMenuButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    // A player's build has no developer menu to show.
    if (_menuWindowManager != nullptr && _menuWindowManager->IsRegistered<devtools::DevMenuWindow>()) {
        _menuWindowManager->Show<devtools::DevMenuWindow>();
    }
}

void HSExitButton::OnCreated() {
    HomeScreenButton::OnCreated();
    if (!core::GamePlatformHelper::IsDesktopPlatform()) gameObject().SetActive(false);
}

void HSExitButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    if (_windowManager == nullptr) return;
    GenericDialogWindow::WindowParams params;
    // These are localization keys, not display texts, which is why LocalizeText is set here and on
    // both buttons.
    params.HeaderText = "ui.window.exit.header";
    params.DescriptionText = "ui.window.exit.description";
    params.LocalizeText = true;
    params.AllowCloseButton = true;
    GenericDialogWindow::ButtonParams no;
    no.Text = "ui.common.no";
    no.LocalizeText = true;
    no.State = GenericDialogWindow::ButtonState::Red;
    GenericDialogWindow::ButtonParams yes;
    yes.Text = "ui.common.yes";
    yes.LocalizeText = true;
    yes.State = GenericDialogWindow::ButtonState::Green;
    // Only this button carries an action; "no" is given none, so choosing it does not quit.
    yes.ClickAction = [] { platform::engine::Application::Quit(); };
    params.Buttons = {std::move(no), std::move(yes)};
    // As with the inbox, the parameters are wrapped in std::any and must be read back as the same
    // WindowParams type.
    _windowManager->Show<GenericDialogWindow>({std::any(std::move(params))});
}

}  // namespace ui
