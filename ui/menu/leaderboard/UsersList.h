#pragma once
// The leaderboard page's players board: the page of the chosen scope's
// leaderboard, ranked top-down, the player's own row added when the page
// lacks it and tinted. Rows come from the pool and are filled by a routine
// on the shared runner: the first at once, then five per frame.
//
// Protocol: the list tab shows and hides it. Below the unlock level Show
// does nothing. A Show more than a second after the last accepted one
// loads the board; a quicker one shows the board as it is. While showing it
// reloads on LeaderboardUpdatedSignal; it reloads on every social log-in
// change, showing or not. Only the answer of the latest load, for the scope
// it asked for, reaches the rows; an own entry that cannot be had leaves
// the board without it. A failed load keeps the rows as they were.

#include "online/backend/records/LeaderBoardPlayerDescription.h"
#include "platform/di/Lazy.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/leaderboard/LeaderboardBoards.h"
#include "ui/menu/leaderboard/LeaderboardItem.h"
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
class ScrollRect;
}

namespace platform::signals {
class SignalBus;
}

namespace ui {

class ILeaderboardServices;

class UsersList : public ContentList {
public:
    static constexpr std::string_view ClassName = "UsersList";

    // The board's own construction, after the list's.
    using InjectBase = ContentList;
    void Construct(platform::signals::SignalBus& signalBus, app::AsyncManager* asyncManager, ILeaderboardServices* leaderboardManager,
                   platform::di::Lazy<LeaderboardItem::Pool> pool);

    void Show() override;
    void Hide() override;
    void Dispose() override;

    void UpdateUsers();
    void HideAll();

    bool IsShowing() const { return _isShowing; }
    bool IsFilling() const { return !_coroutine.IsEmpty(); }
    const std::vector<LeaderboardItem*>& Items() const { return _items; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    void OnBoard(online::LeaderBoardPlayerDescription board);
    platform::routines::Routine SpawnUsers(std::vector<online::LeaderBoardPlayerEntry> entries);
    void StopFill();
    void Despawn(LeaderboardItem* item);

    platform::engine::ObjectRef<platform::ui::ScrollRect> _scroll;
    std::vector<LeaderboardItem*> _items;
    platform::di::Lazy<LeaderboardItem::Pool> _pool;
    ILeaderboardServices* _leaderboardManager = nullptr;
    platform::engine::ObjectRef<app::AsyncManager> _asyncManager;
    platform::routines::RoutineHandle _coroutine;
    bool _isShowing = false;
    bool _disposed = false;
    leaderboard::ShowGuard _showGuard;
    // Counts the loads: an answer of an older one is dropped.
    std::uint64_t _load = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    leaderboard::Subscriptions _subscriptions;
};

}  // namespace ui
