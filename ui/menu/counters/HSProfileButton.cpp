/*
 * Shows the player's name and avatar on the home screen. UpdateState reads both from the profile
 * manager; it runs once at creation and again on each profile signal, whose content is ignored.
 */
#include "ui/menu/counters/HSProfileButton.h"

#include "online/community/IProfileManager.h"
#include "online/community/ProfileSignals.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/social/ProfileWindow.h"

namespace ui {

void HSProfileButton::Construct(online::IProfileManager* profileManager) { _profileManager = profileManager; }

void HSProfileButton::OnCreated() {
    HomeScreenButton::OnCreated();
    UpdateState();
    if (_signalBus != nullptr && _signalBus->IsDeclared<online::ProfileChangedSignal>()) {
        _profileChanged = _signalBus->Subscribe<online::ProfileChangedSignal>([this](const auto&) { UpdateState(); });
    }
}

void HSProfileButton::OnDestroyed() {
    HomeScreenButton::OnDestroyed();
    // Ends the subscription, whose handler would otherwise call UpdateState on a destroyed button.
    _profileChanged = {};
}

void HSProfileButton::UpdateState() {
    if (_profileManager == nullptr) return;
    if (platform::ui::Text* text = _userName.Get()) {
        // The name is player text: escaped, a name such as "<b>Max" appears as typed instead of
        // being taken as markup.
        text->SetText(platform::ui::RichText::Escape(_profileManager->GetUser().name));
    }
    // Only the Windows player goes on to the avatar; on other platforms the image keeps whatever
    // it had, while the name above is still updated.
    if (platform::engine::Application::platform() != "WindowsPlayer") return;
    platform::ui::Image* image = _avatarImage.Get();
    if (image == nullptr) return;
    std::shared_ptr<const platform::engine::Sprite> avatar;
    // Both the result and the pointer are checked, because the sprite is dereferenced next;
    // otherwise the default sprite is set, which also replaces an avatar shown earlier.
    if (_profileManager->TryGetAvatar(avatar) && avatar) {
        image->SetSpriteData(*avatar);
    } else {
        image->SetSprite(_avatarDefaultSprite);
    }
}

void HSProfileButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    if (_menuWindowManager != nullptr) _menuWindowManager->Show<ProfileWindow>();
}

void HSProfileButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    HomeScreenButton::DescribeFields(fields);
    fields.Field("_userName", _userName);
    fields.Field("_avatarImage", _avatarImage);
    fields.Field("_avatarDefaultSprite", _avatarDefaultSprite);
}

}  // namespace ui
