/*
 * Turns one WindowParams record into what the result window displays. OnShowBegin unpacks and
 * stores the record, then SetWindowState uses it to switch the scene objects and choose the icon,
 * both driven by description lists filled through DescribeFields. OnOkClick later consumes the
 * callback kept in the stored record. The static validity checks only examine such lists and play
 * no part in showing the window.
 */
#include "ui/windows/social/LoginResultWindow.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/graphics/Image.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/MenuWindowManager.h"

#include <any>
#include <utility>

namespace ui {

void DescribeFields(platform::engine::FieldVisitor& fields, LoginResultWindow::WindowStateDescription& description) {
    fields.Field("State", description.State);
    fields.Field("Content", description.Content);
    fields.Field("Login", description.Login);
    fields.Field("Logout", description.Logout);
}

void DescribeFields(platform::engine::FieldVisitor& fields, LoginResultWindow::SocialIconDescription& description) {
    fields.Field("AuthType", description.AuthType);
    fields.Field("Sprite", description.Sprite);
}

// Success needs all three objects because SetWindowState switches between Login and Logout in that
// state alone. An Error entry with just Content is valid; a Success entry lacking Logout is not.
bool LoginResultWindow::WindowStateDescription::IsValid() const {
    if (State == ELoginResult::Success) return Content.Get() != nullptr && Login.Get() != nullptr && Logout.Get() != nullptr;
    return Content.Get() != nullptr;
}

void LoginResultWindow::Construct(MenuWindowManager& menuWindowManager) {
    _menu = &menuWindowManager;
    menuWindowManager.RegisterWindow(*this);
}

void LoginResultWindow::Initialize() {
    BaseWindow::Initialize();
    if (UIButton2022* ok = _okButton.Get()) _okClick = ok->onClick().Add([this] { OnOkClick(); });
}

void LoginResultWindow::Dispose() {
    BaseWindow::Dispose();
    _okClick = {};
}

void LoginResultWindow::OnShowBegin(const std::vector<std::any>& args) {
    // The record first: a show without one fails before anything changes.
    if (args.empty()) throw std::bad_any_cast();
    // any_cast matches the exact type, so the caller must pass a WindowParams by value; a pointer
    // to one throws as well.
    WindowParams params = std::any_cast<WindowParams>(args.front());
    BaseWindow::OnShowBegin(args);
    _windowParams = std::move(params);
    SetWindowState(_windowParams);
    transform().SetAsLastSibling();
}

// Visits every entry, so content left on by an earlier show is switched off. For Error, the Error
// content turns on, the Success content turns off, and Login and Logout keep their last state.
// Null references are skipped.
void LoginResultWindow::SetWindowState(const WindowParams& params) {
    _currentState = params.LoginResult;
    for (const WindowStateDescription& description : _windowStateDescription) {
        if (auto* content = description.Content.Get()) content->SetActive(description.State == _currentState);
        if (description.State == ELoginResult::Success && _currentState == ELoginResult::Success) {
            if (auto* login = description.Login.Get()) login->SetActive(params.IsLogin);
            if (auto* logout = description.Logout.Get()) logout->SetActive(!params.IsLogin);
        }
    }
    if (platform::ui::Image* icon = _socialIcon.Get()) {
        std::string sprite;
        // The first entry for the network wins, so later duplicates have no effect. With no match,
        // SetSprite receives an empty name.
        for (const SocialIconDescription& description : _socialIconDescriptions) {
            if (description.AuthType == params.AuthType) {
                sprite = description.Sprite;
                break;
            }
        }
        icon->SetSprite(std::move(sprite));
    }
}

void LoginResultWindow::OnOkClick() {
    // Taken first: the callback may show this window again with new params.
    std::function<void()> ok = std::move(_windowParams.OkCallback);
    // A moved-from std::function is valid but its content is unspecified; this makes it surely
    // empty, so a second press cannot run the same callback again.
    _windowParams.OkCallback = nullptr;
    if (ok) ok();
    if (_menu != nullptr) _menu->Hide(*this);
}

namespace {

template <class Description>
bool AllDescriptionsValid(const std::vector<Description>* descriptions) {
    // A null list and an empty one both fail. Without this test an empty list would pass, as the
    // loop would find nothing invalid.
    if (descriptions == nullptr || descriptions->empty()) return false;
    for (const auto& description : *descriptions) {
        if (!description.IsValid()) return false;
    }
    return true;
}

}  // namespace

bool LoginResultWindow::IsWindowStateDescriptionsValid(const std::vector<WindowStateDescription>* descriptions) {
    return AllDescriptionsValid(descriptions);
}

bool LoginResultWindow::IsSocialIconDescriptionsValid(const std::vector<SocialIconDescription>* descriptions) {
    return AllDescriptionsValid(descriptions);
}

void LoginResultWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_okButton", _okButton);
    fields.Field("_socialIcon", _socialIcon);
    fields.Field("_windowStateDescription", _windowStateDescription);
    fields.Field("_socialIconDescriptions", _socialIconDescriptions);
}

}  // namespace ui
