#pragma once
// The clan list of the clans page (Teams sub-tab): the clans the backend
// lists for the player, without those that banned him, the most members
// active in the last 24 hours first (by the server clock once it is
// loaded); on a tie the clans of 36 to 49 members come after the others.
// It loads on every Show and again every RefreshTeamListTimeout seconds
// while shown and not loading; each load is announced to the search list
// (TeamInfoLoadedSignal). The entries are reused in place and filled a few
// per frame: a wait after the entries 0, 5, 10, ... and one at the end.
//
// Protocol: shown and hidden by its sub-tab; the fill runs on the shared
// runner, one at a time (a new load's fill stops the old one); Dispose and
// destruction stop it.

#include "core/time/Timer.h"
#include "online/backend/records/TeamDescription.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "ui/menu/clanstab/ClansTabWindow.h"
#include "ui/menu/clanstab/TeamItem.h"
#include "ui/menu/tabs/ContentList.h"

#include <memory>
#include <string_view>
#include <vector>

namespace app {
class AsyncManager;
}
namespace online {
class INetworkTimeManager;
}

namespace ui {

struct ClansTabWindow::Lists {
    class TeamsList;
};

class ClansTabWindow::Lists::TeamsList : public ContentList {
public:
    static constexpr std::string_view ClassName = "ClansTabWindow.Lists.TeamsList";
    // Entries after which the fill waits a frame: index 0, 5, 10, ...
    static constexpr int kEntriesPerFrame = 5;

    using InjectBase = ContentList;
    void Construct(app::AsyncManager& asyncManager, TeamItem::Pool& pool,
                   online::INetworkTimeManager* networkTimeManager);

    void Show() override;
    void Hide() override;
    void Dispose() override;
    void UpdateClans();

    bool IsShowing() const { return _isShowing; }
    bool IsLoading() const { return _isLoading; }
    bool IsFilling() const { return !_routine.IsEmpty(); }
    const std::vector<TeamItem*>& Items() const { return _items; }
    // The clans in the order they are shown from entry 0 on, as the fill gives them.
    static void Order(std::vector<online::TeamDescription>& teams, const std::string& myId,
                      std::chrono::system_clock::time_point now);

    // The fill itself, for the bench: starts it on the runner as a load's answer would.
    void Fill(std::vector<online::TeamDescription> teams);

protected:
    void Update() override;
    void OnDestroy() override { Dispose(); }

private:
    platform::routines::Routine FillRoutine(std::vector<online::TeamDescription> teams);
    void StopFill();

    app::AsyncManager* _asyncManager = nullptr;
    TeamItem::Pool* _pool = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    core::Timer _timer{20.0f, -1};
    bool _isLoading = false;
    bool _isShowing = false;
    bool _disposed = false;
    std::vector<TeamItem*> _items;
    platform::routines::RoutineHandle _routine;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ui
