/*
 * Lets the player view and change their name, and shows the avatar on desktop. Initialize attaches
 * the button handlers and a character validator, and Dispose removes both. Each show fills the
 * field and avatar from the profile manager, and saving sends the field's text back to it. The
 * clans manager supplies the rule for allowed characters, so typing depends on it.
 */
#include "ui/windows/social/ProfileWindow.h"

#include "core/runtime/GamePlatformHelper.h"
#include "online/community/ClansManager.h"
#include "online/community/ProfileManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/graphics/Image.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/social/FacebookLoginWindow.h"
#include "ui/windows/social/NameCharacterFilter.h"

namespace ui {

void ProfileWindow::Construct(MenuWindowManager& menuWindowManager, online::ClansManager* clansManager,
                              online::ProfileManager* profileManager) {
    _menu = &menuWindowManager;
    _clansManager = clansManager;
    _profileManager = profileManager;
    menuWindowManager.RegisterWindow(*this);
}

void ProfileWindow::Initialize() {
    BaseWindow::Initialize();
    // Pairs each button with its handler so one loop can subscribe them all; a button that is not
    // set is skipped.
    const std::pair<platform::engine::ObjectRef<UIButton2022>*, void (ProfileWindow::*)()> handlers[] = {
        {&_saveButton, &ProfileWindow::OnSaveClick},
        {&_editButton, &ProfileWindow::OnEditClick},
        {&_facebookButton, &ProfileWindow::OnFacebookButton},
    };
    for (const auto& [button, handler] : handlers) {
        if (UIButton2022* target = button->Get()) {
            // The init capture copies the member pointer into the lambda, since a structured
            // binding cannot be captured by name in C++17 and the table is gone once Initialize
            // returns.
            _clicks.push_back(target->onClick().Add([this, handler = handler] { (this->*handler)(); }));
        }
    }
    if (platform::ui::InputField* field = _inputField.Get()) {
        _filter = field->AddValidator([this](const std::string& text, int index, char32_t added) {
            return OnValidateInput(text, index, added);
        });
    }
    if (UIButton2022* facebook = _facebookButton.Get()) facebook->gameObject().SetActive(false);
}

void ProfileWindow::Dispose() {
    BaseWindow::Dispose();
    _clicks.clear();
    // Zero in _filter means no validator is attached. Resetting it below keeps a repeated Dispose
    // from removing the same id twice.
    if (platform::ui::InputField* field = _inputField.Get(); field != nullptr && _filter != 0) field->RemoveValidator(_filter);
    _filter = 0;
}

char32_t ProfileWindow::OnValidateInput(const std::string&, int, char32_t addedChar) {
    // With no clans manager there is no rule to check against, so every character is refused, and
    // without a toast.
    return _clansManager != nullptr ? FilterNameCharacter(*_clansManager, _windowManager, addedChar) : 0;
}

void ProfileWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    if (platform::ui::InputField* field = _inputField.Get(); field != nullptr && _profileManager != nullptr) {
        // Runs on each show, so text typed earlier but not saved is replaced by the current name.
        field->SetText(_profileManager->GetUser().name);
    }
    // The avatar on the desktop build only; elsewhere the image keeps its scene picture.
    if (!core::GamePlatformHelper::IsDesktopPlatform() || _profileManager == nullptr) return;
    if (platform::ui::Image* avatar = _avatar.Get()) {
        std::shared_ptr<const platform::engine::Sprite> sprite;
        // Both tests are needed: a call that succeeds but yields a null sprite also falls back to
        // the default picture, and the dereference below relies on a non-null one.
        if (_profileManager->TryGetAvatar(sprite) && sprite != nullptr) {
            avatar->SetSpriteData(*sprite);
        } else {
            avatar->SetSprite(_avatarDefaultSptite);
        }
    }
}

void ProfileWindow::OnEditClick() {
    if (platform::ui::InputField* field = _inputField.Get()) field->ActivateInputField();
}

void ProfileWindow::OnSaveClick() {
    // Copied before the window closes, so the name sent is the one on screen at the press.
    const std::string name = _inputField.Get() != nullptr ? _inputField.Get()->text() : std::string();
    BaseWindow::OnCloseClick();
    // The window is already closing by now, so a failed rename is dropped without a message; the
    // next show reads the name from the profile manager again.
    if (_profileManager != nullptr) _profileManager->SetUsername(name).Catch([](const std::exception_ptr&) {});
}

void ProfileWindow::OnFacebookButton() {
    if (_menu == nullptr) return;
    _menu->Show<FacebookLoginWindow>({});
    _menu->Hide(*this);
}

void ProfileWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_editButton", _editButton);
    fields.Field("_saveButton", _saveButton);
    fields.Field("_facebookButton", _facebookButton);
    fields.Field("_inputField", _inputField);
    fields.Field("_avatar", _avatar);
    fields.Field("_avatarDefaultSptite", _avatarDefaultSptite);
}

}  // namespace ui
