/*
 * Runs one press of a buy button from the click to the purchase's end. Run locks the button, then
 * either shows an error dialog or reports the click and calls the press's own Start with two
 * callbacks. Those callbacks open the result window and then run the follow-ups held in the press.
 * Run never unlocks the button itself, so the follow-ups must do it; SetStoreFollowUps supplies
 * ones that do.
 */
#include "ui/windows/store/StoreBuyFlow.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "online/backend/INetworkManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/store/PremiumMarketFullWindow.h"
#include "ui/windows/store/PremiumMarketWindow.h"
#include "ui/windows/store/PurchaseResultWindow.h"

#include <utility>

namespace ui {

namespace {

void ShowBuyResult(WindowManager* windows, PurchaseResultWindow::WindowState state) {
    // Without a window manager or a registered result window the outcome is not shown, but the
    // caller's follow-up still runs.
    if (windows == nullptr || !windows->IsRegistered<PurchaseResultWindow>()) return;
    windows->Show<PurchaseResultWindow>({std::any(PurchaseResultWindow::WindowParams{state})});
}

// A weak_ptr that was never set also counts as expired, so a press must carry an Owner for its
// success and failure follow-ups to run.
bool Alive(const std::weak_ptr<void>& owner) { return !owner.expired(); }

}  // namespace

bool StoreBuyFlow::Run(const Services& services, const Row& row, Press press) {
    UIButton2022* button = press.Button.Get();
    // A press without a button skips this guard and the lock below; its purchase then starts from
    // the default position.
    if (button != nullptr && !button->Interactable()) return false;
    if (button != nullptr) button->SetInteractable(false);

    const bool network = services.Network != nullptr && services.Network->IsNetworkAviability();
    if (!network || !press.HasRequired) {
        if (services.Windows != nullptr) {
            // The network text wins when both conditions fail. With the network up and no product,
            // kPackRow gives "ui.common.error.unknown".
            ShowError(*services.Windows, network ? std::string(row.MissingDescription) : "ui.common.error.network");
        }
        // Runs inside this call, before Run returns. The result is still true, so true means the
        // press was handled, not that a purchase started.
        if (press.OnError) press.OnError();
        return true;
    }

    if (services.Analytics != nullptr) {
        services.Analytics->ClickBuyButton(press.ProductId, press.SaleName, std::string(row.Placement));
    }
    const platform::engine::Vector3 position =
        button != nullptr ? button->transform().position() : platform::engine::Vector3{};
    // The callbacks may run after Run has returned, so they capture copies and not the services,
    // row or press. The window manager and log are plain pointers and must outlive the purchase.
    WindowManager* windows = services.Windows;
    core::LogSystem* log = services.Log;
    const bool logFailure = row.LogFailure;
    std::weak_ptr<void> owner = press.Owner;
    auto onSuccess = std::move(press.OnSuccess);
    auto onFailure = std::move(press.OnFailure);
    // Start must be set, since calling an empty std::function throws.
    press.Start(
        position,
        [windows, owner, onSuccess] {
            // Opened before the owner check, so the player sees the outcome even when the view
            // that started the purchase is gone.
            ShowBuyResult(windows, PurchaseResultWindow::WindowState::Success);
            if (Alive(owner) && onSuccess) onSuccess();
        },
        [windows, log, logFailure, owner, onFailure](meta::BuyRequestFailureReason reason) {
            if (logFailure && log != nullptr) log->LogTrace("[PremiumMarket] FailureReason: ", core::EnumToString(reason));
            ShowBuyResult(windows, PurchaseResultWindow::OutcomeOf(reason));
            if (Alive(owner) && onFailure) onFailure();
        });
    return true;
}

void StoreBuyFlow::ShowError(WindowManager& windows, const std::string& description) {
    GenericDialogWindow::WindowParams params;
    params.HeaderText = "ui.common.error";
    params.DescriptionText = description;
    // The header and description are text keys, so a caller passes a key as the description, not
    // finished text.
    params.LocalizeText = true;
    params.AllowCloseButton = false;
    GenericDialogWindow::ButtonParams ok;
    ok.Text = "ui.common.ok";
    ok.LocalizeText = true;
    ok.State = GenericDialogWindow::ButtonState::Green;
    params.Buttons.push_back(std::move(ok));
    windows.Show<GenericDialogWindow>({std::any(std::make_shared<GenericDialogWindow::WindowParams>(std::move(params)))});
}

// Replaces all three follow-ups of the press but leaves Owner to the caller. A failed purchase
// only releases the button and keeps the store windows open.
void StoreBuyFlow::SetStoreFollowUps(Press& press, WindowManager* windows) {
    platform::engine::ObjectRef<UIButton2022> button = press.Button;
    auto release = [button] {
        // The reference is resolved when the follow-up runs, and a button that no longer resolves
        // is skipped.
        if (UIButton2022* pressed = button.Get()) pressed->SetInteractable(true);
    };
    auto hideAndRelease = [windows, release] {
        if (windows != nullptr) HideStoreWindows(*windows);
        release();
    };
    press.OnSuccess = hideAndRelease;
    press.OnFailure = release;
    press.OnError = hideAndRelease;
}

void StoreBuyFlow::HideStoreWindows(WindowManager& windows) {
    if (windows.IsRegistered<PremiumMarketWindow>()) windows.Hide<PremiumMarketWindow>();
    if (windows.IsRegistered<PremiumMarketFullWindow>()) windows.Hide<PremiumMarketFullWindow>();
}

}  // namespace ui
