#pragma once
// A small window with a text field that posts its text as a clan chat
// message. It registers with the common WindowManager; nothing in the game
// opens it (the chat view writes through the on-screen keyboard).
//
// Protocol: each show empties the field. Typed characters pass
// ClansManager::IsMatchDescriptionChar (the chat's mask); a refused one is
// dropped with the toast "ui.tabs.clans.locked_char". Send hides the window
// and, unless the text is empty or white space only, posts it unchanged
// (unawaited; a failure is not shown). Cancel hides it.

#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/windows/base/BaseWindow.h"

#include <string>
#include <string_view>
#include <vector>

namespace online {
class ClansManager;
}
namespace platform::ui {
class InputField;
}

namespace ui {

class ChatInputWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "ChatInputWindow";

    using InjectBase = BaseWindow;
    void Construct(WindowManager& windowManager, online::ClansManager* clansManager);

    void Initialize() override;
    void Dispose() override;
    void OnSendClick();
    void OnCancelClick();

    // Whether `text` holds anything but white space.
    static bool HasContent(std::string_view text);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;

private:
    platform::engine::ObjectRef<UIButton2022> _sendButton;
    platform::engine::ObjectRef<UIButton2022> _cancelButton;
    platform::engine::ObjectRef<platform::ui::InputField> _inputText;

    online::ClansManager* _clansManager = nullptr;
    std::vector<platform::engine::CallbackToken> _clicks;
    int _validator = 0;
};

}  // namespace ui
