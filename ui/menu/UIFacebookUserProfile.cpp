/*
 * Shows the player's name and picture on the menu and opens the profile window on a press.
 * Construct hooks the button, subscribes to the profile and registration signals and draws once;
 * either signal then redraws through UpdateState, which asks the profile manager again instead of
 * using the signal's content. OnDestroy cuts these ties, since the callbacks hold a bare pointer
 * to this object.
 */
#include "ui/menu/UIFacebookUserProfile.h"

#include "fx/audio/AudioSignals.h"
#include "online/backend/BackendSignals.h"
#include "online/community/IProfileManager.h"
#include "online/community/ProfileSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/social/ProfileWindow.h"

#include <memory>

namespace ui {

void UIFacebookUserProfile::Construct(platform::signals::SignalBus& signalBus, online::IProfileManager* profileManager,
                                      MenuWindowManager* windowManager) {
    _signalBus = &signalBus;
    _profileManager = profileManager;
    _windowManager = windowManager;
    if (platform::ui::Button* button = _button.Get()) {
        _click = button->onClick().Add([this] { OnButtonClick(); });
        _clickSound = button->onClick().Add([this] {
            _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
        });
    }
    if (signalBus.IsDeclared<online::ProfileChangedSignal>()) {
        _profileChanged = signalBus.Subscribe<online::ProfileChangedSignal>([this](const auto&) { UpdateState(); });
    }
    if (signalBus.IsDeclared<online::UserRegisteredOnBackendSignal>()) {
        _userRegistered = signalBus.Subscribe<online::UserRegisteredOnBackendSignal>([this](const auto&) { UpdateState(); });
    }
    // Draws at once, as a profile that is already loaded may send no further signal.
    UpdateState();
}

void UIFacebookUserProfile::UpdateState() {
    // Without a manager the name and picture stay as the scene set them.
    if (_profileManager == nullptr) return;
    // A name is the player's own text: never read as markup.
    if (platform::ui::Text* nickname = _nickname.Get()) {
        nickname->SetText(platform::ui::RichText::Escape(_profileManager->GetUser().name));
    }
    std::shared_ptr<const platform::engine::Sprite> avatar;
    platform::ui::Image* image = _avatar.Get();
    // The test runs left to right: with no image the avatar is not requested, and a refusal or an
    // empty pointer leaves the present picture in place.
    if (image != nullptr && _profileManager->TryGetAvatar(avatar) && avatar) image->SetSpriteData(*avatar);
}

void UIFacebookUserProfile::OnButtonClick() {
    if (_windowManager != nullptr) _windowManager->Show<ProfileWindow>();
}

void UIFacebookUserProfile::OnDestroy() {
    // Empties the button's whole listener list, including listeners added elsewhere.
    if (platform::ui::Button* button = _button.Get()) button->onClick().Clear();
    _click = {};
    _clickSound = {};
    _profileChanged = {};
    _userRegistered = {};
    Behaviour::OnDestroy();
}

void UIFacebookUserProfile::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_button", _button);
    fields.Field("_nickname", _nickname);
    fields.Field("_avatar", _avatar);
}

}  // namespace ui
