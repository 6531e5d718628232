#pragma once
// The menu window that asks for a name before a clan action when the player
// has never chosen one. Shown with a WindowParams (its CloseAction is told
// once per showing: true when the name was set while the window showed,
// false when the player closed it or the request failed) or with nothing.
// Typed characters pass the clan rules' filter; OK trims the text, refuses
// one shorter than the clan rules' minimum (UTF-16 units) with a toast, and
// otherwise sends it through ProfileManager::SetUsername, the OK button
// taking no clicks while that request is in flight; the window then closes.

#include "ui/windows/base/BaseWindow.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace online {
class ClansManager;
class ProfileManager;
}  // namespace online
namespace platform::ui {
class InputField;
}

namespace ui {

class SetNameWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "SetNameWindow";

    struct WindowParams {
        std::function<void(bool)> CloseAction;
    };

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, online::ProfileManager* profileManager,
                   online::ClansManager* clansManager);

    void Initialize() override;
    void Dispose() override;
    void OnOkClick();
    void OnClearClick();
    void OnCloseClick() override;
    char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar);

    // Trimmed of white space at both ends; UTF-16 units of a UTF-8 text.
    static std::string Trim(std::string_view text);
    static int Utf16Length(std::string_view text);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;

private:
    void SetOkInteractable(bool interactable);
    void TellClose(bool nameSet);

    MenuWindowManager* _menu = nullptr;
    online::ProfileManager* _profileManager = nullptr;
    online::ClansManager* _clansManager = nullptr;
    platform::engine::ObjectRef<platform::ui::InputField> _inputField;
    platform::engine::ObjectRef<UIButton2022> _okButton;
    platform::engine::ObjectRef<UIButton2022> _clearButton;
    std::optional<WindowParams> _currentParams;
    // Counts showings, so a request of an earlier showing tells nothing.
    int _showing = 0;
    bool _closeTold = false;
    bool _closedByPlayer = false;
    int _filter = 0;
    std::vector<platform::engine::CallbackToken> _clicks;
};

}  // namespace ui
