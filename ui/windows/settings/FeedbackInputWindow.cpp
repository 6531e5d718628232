/*
 * Runs the feedback form from showing to mailing. Construct stores the collaborators and registers
 * the window, Initialize wires the buttons, and Show keeps the parameters and the start time that
 * OnSendClick and Hide read later. OnSendClick checks services, network and text in that order,
 * and builds the mail only when all three pass.
 */
#include "ui/windows/settings/FeedbackInputWindow.h"

#include "analytics/IGameAnalyticsGroup.h"
#include "core/text/EnumInfo.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/settings/IFeedbackServices.h"

namespace ui {

// The parts are joined as plain text with no percent-encoding, unlike the link in FeedbackWindow.
// From the version on, "1.2", "a", "(x)" and level 7 give "1.2.a  (x) (L7)".
std::string FeedbackInputWindow::MailSubject(ERating rating, const std::string& shortVersion,
                                             const std::string& remoteSettingsVersion,
                                             const std::string& abTestSuffix, int level) {
    return "Marrowfen: " + core::EnumToString(rating) + shortVersion + "." + remoteSettingsVersion + "  " +
           abTestSuffix + " (L" + std::to_string(level) + ")";
}

void FeedbackInputWindow::Construct(MenuWindowManager& menuWindowManager, IFeedbackServices* feedbackServices) {
    _menu = &menuWindowManager;
    _services = feedbackServices;
    menuWindowManager.RegisterWindow(*this);
}

void FeedbackInputWindow::Initialize() {
    BaseWindow::Initialize();
    const std::pair<platform::engine::ObjectRef<UIButton2022>*, void (FeedbackInputWindow::*)()> handlers[] = {
        {&_sendButton, &FeedbackInputWindow::OnSendClick},
        {&_closeButton, &FeedbackInputWindow::OnCloseClick},
        {&_cancelButton, &FeedbackInputWindow::OnCloseClick},
    };
    // The table is local, so each lambda copies its member pointer. It also captures this, so the
    // tokens stay in _clicks until Dispose; a second Initialize without Dispose between would add
    // a second set of handlers.
    for (const auto& [button, handler] : handlers) {
        if (UIButton2022* target = button->Get()) {
            _clicks.push_back(target->onClick().Add([this, handler = handler] { (this->*handler)(); }));
        }
    }
}

void FeedbackInputWindow::Dispose() {
    BaseWindow::Dispose();
    _clicks.clear();
}

void FeedbackInputWindow::Show(std::vector<std::any> args) {
    // This runs before anything else changes: an empty args throws std::out_of_range and a wrong
    // type std::bad_any_cast. It must also precede the move of args below.
    _params = std::any_cast<FeedbackWindowParams>(args.at(0));
    // Holds the start moment, not a duration; Hide subtracts it from the current time.
    _spentTime = platform::engine::Time::realtimeSinceStartup();
    if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->ScreenVisit(analytics::EScreenType::Support);
    if (platform::ui::Text* label = _labelText.Get()) label->SetText(_params.Label);
    BaseWindow::Show(std::move(args));
}

void FeedbackInputWindow::Hide() {
    if (_gameAnalyticsGroup != nullptr) {
        _gameAnalyticsGroup->ScreenSpentTime(analytics::EScreenType::Support, FeedbackWindow::WholeSecondsSince(_spentTime));
    }
    BaseWindow::Hide();
}

void FeedbackInputWindow::OnCloseClick() {
    if (_menu != nullptr) _menu->Hide(*this);
    // Only this path empties the field, so a draft that was sent is still there afterwards.
    if (platform::ui::InputField* field = _feedbackText.Get()) field->SetText("");
}

void FeedbackInputWindow::OnSendClick() {
    if (_services == nullptr) return;
    if (!_services->IsNetworkAviability()) {
        if (_windowManager != nullptr) ShowOkDialog(*_windowManager, "ui.common.error", "ui.common.error.network");
        return;
    }
    // A missing field counts as empty text, so nothing is sent and the window stays open.
    platform::ui::InputField* field = _feedbackText.Get();
    const std::string typed = field != nullptr ? field->text() : std::string();
    if (typed.empty()) return;
    if (_menu != nullptr) _menu->Hide(*this);
    std::string body = typed;
    // Only a registered player's login is appended, so "Hi" with login "42" becomes "Hi\nUserID:
    // 42". A registered profile without a login still adds the line, with nothing after the colon.
    if (_saveManager != nullptr) {
        if (save::ISaveStorage* profile = _saveManager->GetActiveStorage(); profile != nullptr && profile->IsUserRegister()) {
            body += "\nUserID: " + profile->GetUserLogin().value_or("");
        }
    }
    const std::string subject = MailSubject(_params.Rating, _services->GetShortVersion(),
                                            _services->GetRemoteSettingsVersion(),
                                            _services->GetSupportUrlVersionString(), _services->GetCurrentLevel());
    // Not awaited: the player sees the same either way.
    _services->SendFeedbackMail(subject, body).Catch([](const std::exception_ptr&) {});
}

void FeedbackInputWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    // Only the scene references are described here; the menu and the services arrive through
    // Construct.
    BaseWindow::DescribeFields(fields);
    fields.Field("_feedbackText", _feedbackText);
    fields.Field("_labelText", _labelText);
    fields.Field("_sendButton", _sendButton);
    fields.Field("_closeButton", _closeButton);
    fields.Field("_cancelButton", _cancelButton);
}

}  // namespace ui
