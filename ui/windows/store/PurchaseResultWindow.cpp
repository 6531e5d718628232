/*
 * Maps a failed purchase's reason to one of four outcomes and shows the designer content that
 * belongs to that outcome. The outcome arrives as the first show argument, is stored as the
 * current state, and decides which content objects are active. The OK button only asks the window
 * manager to hide the window, so closing it has no effect on the purchase.
 */
#include "ui/windows/store/PurchaseResultWindow.h"

#include "platform/engine/objects/FieldEnum.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/WindowManager.h"

#include <algorithm>
#include <span>

// Names the states for field data. The numbers repeat the enum's values in the header, so a state
// added or renumbered there must be changed here too.
template <>
struct platform::engine::FieldEnum<ui::PurchaseResultWindow::WindowState> {
    static constexpr FieldEnumMember kMembers[] = {{"NoConnect", 0}, {"Cancel", 1}, {"Success", 2}, {"Duplicate", 3}};
    static constexpr std::span<const FieldEnumMember> Members{kMembers};
};

namespace ui {

void DescribeFields(platform::engine::FieldVisitor& fields, PurchaseResultWindow::WindowStateDescription& description) {
    fields.Field("State", description.State);
    fields.Field("Content", description.Content);
}

PurchaseResultWindow::WindowState PurchaseResultWindow::OutcomeOf(meta::BuyRequestFailureReason reason) {
    using Reason = meta::BuyRequestFailureReason;
    switch (reason) {
        case Reason::DuplicateTransaction: return WindowState::Duplicate;
        case Reason::UserCancelled:
        case Reason::Steam_TransactionDeniedUser: return WindowState::Cancel;
        // Every reason not listed above, including one added later, is shown as NoConnect.
        default: return WindowState::NoConnect;
    }
}

void PurchaseResultWindow::Construct(WindowManager& windowManager) { windowManager.RegisterWindow(*this); }

void PurchaseResultWindow::Initialize() {
    BaseWindow::Initialize();
    if (UIButton2022* ok = _okButton.Get()) _okClick = ok->onClick().Add([this] { OnOkClick(); });
}

void PurchaseResultWindow::Dispose() {
    BaseWindow::Dispose();
    // The click callback captures this, so its token is dropped with the window's other state.
    _okClick = {};
}

// An empty list throws from at(0) and another argument type throws std::bad_any_cast, both before
// the base class or the contents are touched.
void PurchaseResultWindow::OnShowBegin(const std::vector<std::any>& args) {
    // Read first: a show without its params must not count the window as showing.
    const WindowParams params = std::any_cast<const WindowParams&>(args.at(0));
    BaseWindow::OnShowBegin(args);
    SetWindowState(params.State);
    transform().SetAsLastSibling();
}

void PurchaseResultWindow::SetWindowState(WindowState state) {
    _currentState = state;
    // Visits every entry, so the content of the previous outcome is switched off in the same pass.
    // Going from Cancel to Success deactivates the Cancel entry and activates the Success one; a
    // state without an entry leaves all contents hidden.
    for (const WindowStateDescription& description : _windowStateDescription) {
        if (auto* content = description.Content.Get()) content->SetActive(description.State == state);
    }
}

void PurchaseResultWindow::OnOkClick() {
    if (_windowManager != nullptr) _windowManager->Hide(*this);
}

bool PurchaseResultWindow::IsWindowStateDescriptionsValid() const {
    // The empty check is needed because all_of returns true for an empty list.
    return !_windowStateDescription.empty() &&
           std::all_of(_windowStateDescription.begin(), _windowStateDescription.end(),
                       [](const WindowStateDescription& description) { return description.IsValid(); });
}

void PurchaseResultWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_okButton", _okButton);
    fields.Field("_windowStateDescription", _windowStateDescription);
}

}  // namespace ui
