#pragma once
// The leaderboard page's friends board. No friends board is loaded in this
// build: a player not logged in to the social network sees his own row,
// ranked 1, and the invitation to connect; a logged-in one sees the
// coming-soon text over an empty board.
//
// Protocol: shown and hidden by its list tab (no one-second guard); below
// the unlock level Show does nothing. Hide returns the rows to the pool.

#include "platform/engine/objects/ObjectRef.h"
#include "platform/di/Lazy.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/leaderboard/LeaderboardBoards.h"
#include "ui/menu/leaderboard/LeaderboardItem.h"
#include "ui/menu/tabs/ContentList.h"

#include <string_view>
#include <vector>

namespace platform::ui {
class Button;
class ScrollRect;
class Text;
}  // namespace platform::ui

namespace platform::signals {
class SignalBus;
}

namespace ui {

class ILeaderboardServices;

class FacebookList : public ContentList {
public:
    static constexpr std::string_view ClassName = "FacebookList";

    // The board's own construction, after the list's. The social network's
    // log-in state comes with the leaderboard services.
    using InjectBase = ContentList;
    void Construct(platform::signals::SignalBus& signalBus, ILeaderboardServices* leaderboardManager, platform::di::Lazy<LeaderboardItem::FacebookPool> pool);

    void Show() override;
    void Hide() override;
    void Dispose() override;

    void DespawnAll();
    // No friends board is loaded in this build.
    void UpdateUsers() {}

    bool IsShowing() const { return _isShowing; }
    const std::vector<LeaderboardItem*>& Items() const { return _items; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    void Localize();

    platform::engine::ObjectRef<platform::ui::Text> _withFriendText;
    platform::engine::ObjectRef<platform::ui::Text> _infoText;
    platform::engine::ObjectRef<platform::ui::Text> _connectText;
    platform::engine::ObjectRef<platform::ui::Button> _connectButton;
    platform::engine::ObjectRef<platform::ui::ScrollRect> _scroll;

    ILeaderboardServices* _leaderboardManager = nullptr;
    platform::di::Lazy<LeaderboardItem::FacebookPool> _pool;
    std::vector<LeaderboardItem*> _items;
    bool _isShowing = false;
    bool _disposed = false;
    leaderboard::Subscriptions _subscriptions;
};

}  // namespace ui
