#pragma once
// Switches the leaderboard page's three boards: exactly the current list
// tab is active (its board shown), the others not. The current board is
// the players board from the first frame; it is activated each time the
// page announces itself (TabWindowOpenedSignal with Leaderboard), and a
// list tab's click makes its own board current.
//
// Protocol: the list tabs register when they are constructed, in page
// order. Leaving the page hides no board.

#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/leaderboard/ELeaderboardTab.h"

#include <string_view>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace ui {

class LeaderboardTab;
struct TabWindowOpenedSignal;

class LeaderboardTabsController : public platform::engine::Behaviour, public platform::di::IDisposable {
public:
    static constexpr std::string_view ClassName = "LeaderboardTabsController";
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;

    // The page's tabs register themselves; the controller takes no list of them.
    void Construct(platform::signals::SignalBus& signalBus);

    void RegisterTab(LeaderboardTab& tab);
    void ActivateTab(ELeaderboardTab type);
    void SetCurrentTab(ELeaderboardTab type);
    ELeaderboardTab CurrentTab() const { return _currentTab; }
    void OnTabWindowOpened(const TabWindowOpenedSignal& signal);

    void Dispose() override;

protected:
    void Start() override { _currentTab = ELeaderboardTab::Users; }
    void OnDestroy() override { Dispose(); }

private:
    std::vector<LeaderboardTab*> _tab;
    ELeaderboardTab _currentTab = ELeaderboardTab::Teams;
    platform::signals::SignalBus* _signalBus = nullptr;
    platform::signals::SubscriptionToken _opened;
};

}  // namespace ui
