/*
 * Holds the tabs in the order they registered and, for a given type, activates the matching ones
 * and deactivates the rest. Clicks arrive through SetCurrentTab, page openings through the signal.
 */
#include "ui/menu/leaderboard/LeaderboardTabsController.h"

#include "platform/signals/SignalBus.h"
#include "ui/menu/leaderboard/LeaderboardTab.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

#include <algorithm>

namespace ui {

void LeaderboardTabsController::Construct(platform::signals::SignalBus& signalBus) {
    _signalBus = &signalBus;
    if (_signalBus != nullptr && _signalBus->IsDeclared<TabWindowOpenedSignal>()) {
        _opened = _signalBus->Subscribe<TabWindowOpenedSignal>(
            [this](const TabWindowOpenedSignal& signal) { OnTabWindowOpened(signal); });
    }
}

void LeaderboardTabsController::RegisterTab(LeaderboardTab& tab) {
    if (std::find(_tab.begin(), _tab.end(), &tab) == _tab.end()) _tab.push_back(&tab);
}

void LeaderboardTabsController::ActivateTab(ELeaderboardTab type) {
    // A copy: a board's Show may change what is registered.
    const std::vector<LeaderboardTab*> tabs = _tab;
    for (LeaderboardTab* tab : tabs) {
        if (tab->Type == type) {
            tab->Active();
        } else {
            tab->Deactive();
        }
    }
}

void LeaderboardTabsController::SetCurrentTab(ELeaderboardTab type) {
    if (type == _currentTab) return;
    ActivateTab(type);
    // Changed only after the boards have switched, so code run by their Show or Hide still reads
    // the former tab from CurrentTab.
    _currentTab = type;
}

void LeaderboardTabsController::OnTabWindowOpened(const TabWindowOpenedSignal& signal) {
    // Goes straight to ActivateTab, because SetCurrentTab would return at once for the tab that is
    // already current.
    if (signal.Tab == ETabType::Leaderboard) ActivateTab(_currentTab);
}

void LeaderboardTabsController::Dispose() {
    _opened.Reset();
    _tab.clear();
}

}  // namespace ui
