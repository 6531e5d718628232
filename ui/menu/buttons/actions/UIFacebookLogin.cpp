/*
 * Keeps a log-in button hidden while leaving its press wired. Construct subscribes to log-in and
 * level settings changes, attaches the clicks and ends in UpdateState, the same method both
 * signals call.
 */
#include "ui/menu/buttons/actions/UIFacebookLogin.h"

#include "core/text/EnumInfo.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "online/community/SocialSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/buttons/MenuButtonSignals.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/social/FacebookLoginWindow.h"

// Stands outside namespace ui, so the enum is written with its full name.
CORE_ENUM_MEMBERS(ui::UIFacebookLogin::EType, Always, BeforeLastLevel, LastLevel)

namespace ui {

void UIFacebookLogin::Construct(platform::signals::SignalBus& signalBus, MenuWindowManager* menuWindowManager) {
    // Stored first, because the subscriptions below and the click sound use it.
    _signalBus = &signalBus;
    _menuWindowManager = menuWindowManager;
    _subscriptions.push_back(ListenIfDeclared<online::FacebookLoginChangedSignal>(
        _signalBus, [this](const online::FacebookLoginChangedSignal&) { UpdateState(); }));
    _subscriptions.push_back(ListenIfDeclared<level::LevelSettingsUpdatedSignal>(
        _signalBus, [this](const level::LevelSettingsUpdatedSignal&) { UpdateState(); }));
    if (platform::ui::Button* button = _loginButton.Get()) {
        _clicks.push_back(button->onClick().Add([this] { OnLoginButton(); }));
        _clicks.push_back(button->onClick().Add([this] { PlayClickSound(_signalBus); }));
    }
    UpdateState();
}

void UIFacebookLogin::OnDestroy() {
    _subscriptions.clear();
    _clicks.clear();
}

// Hides without looking at _type or the log-in state, so if something else has shown the object,
// the next of either signal hides it again.
void UIFacebookLogin::UpdateState() { gameObject().SetActive(false); }

void UIFacebookLogin::OnLoginButton() {
    // Without a menu window manager the press opens nothing; the click sound has its own callback.
    if (_menuWindowManager != nullptr) _menuWindowManager->Show<FacebookLoginWindow>();
}

void UIFacebookLogin::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_loginButton", _loginButton);
    fields.Field("_loginText", _loginText);
    fields.Field("_type", _type);
}

}  // namespace ui
