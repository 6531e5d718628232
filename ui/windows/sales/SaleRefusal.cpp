/*
 * Decides whether a sale window may close at once or has to ask first. The caller passes its real
 * close as a function, which runs either right here or later from the yes button.
 */
#include "ui/windows/sales/SaleRefusal.h"

#include "meta/store/sales/ISaleManager.h"
#include "meta/store/sales/SaleV2.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <any>
#include <utility>

namespace ui {

void CloseOrAskToRefuse(const std::shared_ptr<meta::SaleV2>& sale, WindowManager* windows, meta::ISaleManager* sales,
                        std::weak_ptr<void> owner, std::function<void()> close) {
    // With no sale or no window manager there is nothing to ask about or no way to ask, so the
    // window closes instead of getting stuck.
    if (sale == nullptr || !sale->IsMomentary() || windows == nullptr) {
        close();
        return;
    }
    GenericDialogWindow::WindowParams params;
    params.HeaderText = "ui.common.confirm.request";
    params.DescriptionText = "ui.window.sale.momentary_refuse";
    params.LocalizeText = true;
    params.AllowCloseButton = false;
    GenericDialogWindow::ButtonParams yes;
    yes.Text = "ui.common.yes";
    yes.LocalizeText = true;
    yes.State = GenericDialogWindow::ButtonState::Red;
    // The press can come after the window is gone, and close may use that window, so the owner is
    // checked before anything else. The sale is skipped before the close.
    yes.ClickAction = [owner, sales, close = std::move(close)] {
        if (owner.expired()) return;
        if (sales != nullptr) sales->Skip();
        close();
    };
    // No has no action of its own: the sale is not skipped and close is not called.
    GenericDialogWindow::ButtonParams no;
    no.Text = "ui.common.no";
    no.LocalizeText = true;
    no.State = GenericDialogWindow::ButtonState::Green;
    params.Buttons = {std::move(yes), std::move(no)};
    windows->Show<GenericDialogWindow>({std::any(std::make_shared<GenericDialogWindow::WindowParams>(std::move(params)))});
}

}  // namespace ui
