/*
 * A press shows the window first and reports the visit second; the two null checks are
 * independent, so either half still runs without the other.
 */
#include "ui/menu/buttons/actions/UIMarketButton.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/states/ETab.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/store/PremiumMarketWindow.h"

namespace ui {

void UIMarketButton::OnButtonClick() {
    if (_globalWindowManager != nullptr) _globalWindowManager->Show<PremiumMarketWindow>();
    if (_analyticsGroup != nullptr) _analyticsGroup->TabVisit(app::ETab::PremiumMarket);
}

}  // namespace ui
