#pragma once
// The leaderboard page's clans board: the chosen scope's clans by score,
// numbered from 1, the player's clan tinted; a country without clans says
// so. A click on a visible row opens the floating clan info button there
// (below the topmost visible row, above the others); a click on a row out
// of view, or any scroll, closes it.
//
// Protocol: as the players board (UsersList): shown and hidden by its list
// tab, a Show within a second shows without loading, only the latest
// load's answer reaches the rows, five rows per frame after the first.

#include "online/backend/records/LeaderBoardGroupDescription.h"
#include "platform/di/Lazy.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/leaderboard/LeaderboardBoards.h"
#include "ui/menu/leaderboard/LeaderboardTeamItem.h"
#include "ui/menu/tabs/ContentList.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace app {
class AsyncManager;
}
namespace platform::ui {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace platform::ui

namespace platform::signals {
class SignalBus;
}

namespace ui {

class ILeaderboardServices;
class LeaderboardTeamButton;

class TeamsList : public ContentList {
public:
    static constexpr std::string_view ClassName = "TeamsList";
    // Rows within this many units of the view's top or bottom edge are out of view.
    static constexpr float kEdgeMargin = 50.0f;

    // The board's own construction, after the list's.
    using InjectBase = ContentList;
    void Construct(platform::signals::SignalBus& signalBus, app::AsyncManager* asyncManager, ILeaderboardServices* leaderboardManager,
                   platform::di::Lazy<LeaderboardTeamItem::Pool> pool, LeaderboardTeamButton* leaderboardTeamButton);

    void Show() override;
    void Hide() override;
    void Dispose() override;

    void UpdateUsers();
    void HideAll();
    void Scroll(float position);
    void OnItemSelected(LeaderboardTeamItem* item);
    bool GetItemsInsideScrollRect(std::vector<LeaderboardTeamItem*>& visible) const;

    bool IsShowing() const { return _isShowing; }
    bool IsFilling() const { return !_coroutine.IsEmpty(); }
    const std::vector<LeaderboardTeamItem*>& Items() const { return _items; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    void Localize();
    void OnBoard(online::LeaderBoardGroupDescription board);
    platform::routines::Routine SpawnTeam(std::vector<online::LeaderBoardGroupEntry> entries);
    void StopFill();
    void ShowNoTeams(bool shown);

    platform::engine::ObjectRef<platform::ui::ScrollRect> _scroll;
    platform::engine::ObjectRef<platform::ui::Text> _noTeamsText;
    platform::ui::RectTransform* _scrollRect = nullptr;
    std::vector<LeaderboardTeamItem*> _items;
    // The click listener of each row, in step with _items.
    std::vector<platform::engine::CallbackToken> _itemClicks;
    platform::di::Lazy<LeaderboardTeamItem::Pool> _pool;
    ILeaderboardServices* _leaderboardManager = nullptr;
    platform::engine::ObjectRef<app::AsyncManager> _asyncManager;
    LeaderboardTeamButton* _leaderboardTeamButton = nullptr;
    platform::routines::RoutineHandle _coroutine;
    bool _isShowing = false;
    bool _disposed = false;
    leaderboard::ShowGuard _showGuard;
    std::uint64_t _load = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    platform::engine::CallbackToken _scrolled;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
