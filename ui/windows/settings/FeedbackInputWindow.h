#pragma once
// The menu's in-game feedback form (registered with the menu window
// manager), shown with args[0] a FeedbackWindowParams whose Label it shows.
// Send without network shows the network error dialog and keeps the window;
// with nothing typed it does nothing; otherwise the window hides and the
// backend mails subject and text, unawaited (success and failure look the
// same; the text stays for the next showing). Close and cancel hide it and
// empty the field. Nothing opens it yet.

#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/settings/FeedbackWindow.h"

#include <string>
#include <string_view>

namespace platform::ui {
class InputField;
class Text;
}  // namespace platform::ui

namespace ui {

class IFeedbackServices;

class FeedbackInputWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "FeedbackInputWindow";

    // "Marrowfen: {0}  {1} (L{2})" of the answer and the versions.
    static std::string MailSubject(ERating rating, const std::string& shortVersion,
                                   const std::string& remoteSettingsVersion, const std::string& abTestSuffix, int level);

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, IFeedbackServices* feedbackServices);

    void Initialize() override;
    void Dispose() override;
    void Show(std::vector<std::any> args) override;
    void Hide() override;
    void OnCloseClick() override;
    void OnSendClick();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    MenuWindowManager* _menu = nullptr;
    IFeedbackServices* _services = nullptr;

    platform::engine::ObjectRef<platform::ui::InputField> _feedbackText;
    platform::engine::ObjectRef<platform::ui::Text> _labelText;
    platform::engine::ObjectRef<UIButton2022> _sendButton;
    platform::engine::ObjectRef<UIButton2022> _closeButton;
    platform::engine::ObjectRef<UIButton2022> _cancelButton;
    FeedbackWindowParams _params;
    float _spentTime = 0;
    std::vector<platform::engine::CallbackToken> _clicks;
};

}  // namespace ui
