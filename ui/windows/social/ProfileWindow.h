#pragma once
// The menu window where the player sees and edits his name (and, on the
// desktop build, sees his avatar). Typed characters pass the clan rules'
// filter; Save closes the window and sends the field's text as typed (an
// empty one included) through ProfileManager::SetUsername, whose outcome it
// does not show. Its Facebook button opens the Facebook log-in window; the
// button is hidden as shipped.

#include "ui/windows/base/BaseWindow.h"

#include <string>
#include <string_view>

namespace online {
class ClansManager;
class ProfileManager;
}  // namespace online
namespace platform::ui {
class Image;
class InputField;
}  // namespace platform::ui

namespace ui {

class ProfileWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "ProfileWindow";

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, online::ClansManager* clansManager,
                   online::ProfileManager* profileManager);

    void Initialize() override;
    void Dispose() override;
    void OnSaveClick();
    void OnEditClick();
    void OnFacebookButton();
    char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;

private:
    MenuWindowManager* _menu = nullptr;
    online::ClansManager* _clansManager = nullptr;
    online::ProfileManager* _profileManager = nullptr;
    platform::engine::ObjectRef<UIButton2022> _editButton;
    platform::engine::ObjectRef<UIButton2022> _saveButton;
    platform::engine::ObjectRef<UIButton2022> _facebookButton;
    platform::engine::ObjectRef<platform::ui::InputField> _inputField;
    platform::engine::ObjectRef<platform::ui::Image> _avatar;
    std::string _avatarDefaultSptite;
    int _filter = 0;
    std::vector<platform::engine::CallbackToken> _clicks;
};

}  // namespace ui
