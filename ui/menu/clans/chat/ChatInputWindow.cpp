/*
 * Takes one chat message from the player, filters it character by character while it is typed, and
 * hands it to the clans manager. Initialize connects the buttons and the filter, each show starts
 * with an empty field, and Dispose undoes the connections. Both buttons close the window; only
 * send goes on to read the field, and a text of blanks alone is dropped.
 */
#include "ui/menu/clans/chat/ChatInputWindow.h"

#include "core/logging/LogSystem.h"
#include "online/community/ClansManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/promise/ErrorText.h"
#include "platform/ui/controls/InputField.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/clans/chat/ChatToast.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

namespace {

constexpr const char* kChatInputLockedChar = "ui.tabs.clans.locked_char";

// The next code point of `text` from `at` (moved past it); a broken
// sequence reads as one unit that is no blank.
char32_t ChatInputNextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The leading bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A lone
    // continuation byte such as 0x80 fits no case and gives 0.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        // Moving on by one byte even here guarantees that the loop in HasContent ends.
        ++at;
        return 0xFFFD;
    }
    // The shift keeps just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. For C3 A9 that leaves 3, and (3 << 6) | 0x29 gives 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    at += static_cast<std::size_t>(length);
    return code;
}

bool ChatInputIsBlank(char32_t code) {
    // These are the characters with the Unicode White_Space property, so a message of no-break or
    // ideographic spaces is as empty as one of plain spaces.
    return code == U' ' || (code >= U'\t' && code <= U'\r') || code == 0x85 || code == 0xA0 || code == 0x1680 ||
           (code >= 0x2000 && code <= 0x200A) || code == 0x2028 || code == 0x2029 || code == 0x202F || code == 0x205F ||
           code == 0x3000;
}

}  // namespace

bool ChatInputWindow::HasContent(std::string_view text) {
    // The decoder advances the index itself. An empty text never enters the loop and has no
    // content.
    for (std::size_t at = 0; at < text.size();) {
        if (!ChatInputIsBlank(ChatInputNextCodePoint(text, at))) return true;
    }
    return false;
}

void ChatInputWindow::Construct(WindowManager& windowManager, online::ClansManager* clansManager) {
    _clansManager = clansManager;
    windowManager.RegisterWindow(*this);
}

void ChatInputWindow::Initialize() {
    BaseWindow::Initialize();
    if (UIButton2022* send = _sendButton.Get()) _clicks.push_back(send->onClick().Add([this] { OnSendClick(); }));
    if (UIButton2022* cancel = _cancelButton.Get()) {
        _clicks.push_back(cancel->onClick().Add([this] { OnCancelClick(); }));
    }
    platform::ui::InputField* field = _inputText.Get();
    // Zero stands for no validator, so a repeated Initialize does not add a second one.
    if (field != nullptr && _clansManager != nullptr && _validator == 0) {
        _validator = field->AddValidator([this](const std::string&, int, char32_t added) -> char32_t {
            // The mask tests one UTF-16 unit: a character beyond it is refused.
            if (added <= 0xFFFF && _clansManager->IsMatchDescriptionChar(static_cast<char16_t>(added))) return added;
            chat::ShowChatToast(_windowManager, kChatInputLockedChar);
            return 0;
        });
    }
}

void ChatInputWindow::Dispose() {
    BaseWindow::Dispose();
    _clicks.clear();
    // The validator captures this and so must not outlive the window in the field; the zero below
    // lets a later Initialize add it again.
    if (platform::ui::InputField* field = _inputText.Get(); field != nullptr && _validator != 0) {
        field->RemoveValidator(_validator);
    }
    _validator = 0;
}

void ChatInputWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    if (platform::ui::InputField* field = _inputText.Get()) field->SetText("");
}

void ChatInputWindow::OnSendClick() {
    // Hiding first is possible because the field is emptied when a show begins, not here, so the
    // text can still be read below.
    if (_windowManager != nullptr) _windowManager->Hide(*this);
    platform::ui::InputField* field = _inputText.Get();
    const std::string text = field != nullptr ? field->text() : std::string();
    if (!HasContent(text) || _clansManager == nullptr) return;
    // The text goes out as typed, with its outer blanks. The handlers capture nothing of the
    // window, so the answer may arrive after it is gone; a failure is only logged.
    _clansManager->ChatSendTextMessage(text)
        .Then([](const std::shared_ptr<const online::IChatMessageDescription>&) {})
        .Catch([](std::exception_ptr error) {
            core::LogSystem::Trace("[ChatInputWindow] Message not sent: " + platform::promise::ErrorText(error));
        });
}

void ChatInputWindow::OnCancelClick() {
    if (_windowManager != nullptr) _windowManager->Hide(*this);
}

void ChatInputWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_sendButton", _sendButton);
    fields.Field("_cancelButton", _cancelButton);
    fields.Field("_inputText", _inputText);
}

}  // namespace ui
