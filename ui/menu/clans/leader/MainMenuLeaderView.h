#pragma once
// The clan window's leaderboard page: the clan board (clans by score) or the
// player board (players by level, then medals), of the world or of the
// player's country, the player's own row marked and added when the board
// lacks it. The scope is read from the world button (state 0: world); the
// two scope buttons always show opposite states.
//
// Protocol: the container injects (Construct: both loading bars lowered and
// hidden), initialises (the scope buttons' clicks) and disposes it (the
// clicks removed, ClearState); destruction disposes it again (harmless).
// The clan window calls ToggleLeaderBoardContent(false) before each visit,
// LoadTeams or LoadPlayers for its sub tab and ClearState after hiding. A
// load clears the page and starts the fill at once: the bar slides in at
// "0%" while the board is asked for; once it is there the rows come from the
// shared pool one every 0.1 s, the bar counting, then the bar slides out. A
// board that fails ends the fill and takes the bar away; a board without
// entries is an empty one; without its own entry (failed or missing) the
// player board shows as it came. Only the latest load or ClearState counts:
// answers to earlier ones are dropped.

#include "online/backend/records/LeaderBoardGroupDescription.h"
#include "online/backend/records/LeaderBoardPlayerDescription.h"
#include "online/community/LeaderboardManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "ui/menu/clans/rows/ClanListRows.h"
#include "ui/menu/clans/rows/LoadingBarSettings.h"
#include "ui/menu/clans/rows/MainMenuListItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class AsyncManager;
}
namespace core {
class LogSystem;
}
namespace online {
class ProfileManager;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace ui {

class UIButtonMultiState;

class MainMenuLeaderView : public platform::engine::Behaviour,
                           public platform::di::IInitializable,
                           public platform::di::IDisposable {
public:
    static constexpr std::string_view ClassName = "MainMenuLeaderView";
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using LoadingBarSettings = ui::LoadingBarSettings;
    static constexpr float kRowSeconds = 0.1f;

    void Construct(platform::signals::SignalBus& signalBus, core::LogSystem* logSystem, app::AsyncManager& asyncManager,
                   online::ProfileManager& profileManager, online::LeaderboardManager& leaderboardManager,
                   MainMenuListItem::Pool& pool);

    void Initialize() override;
    void Dispose() override;

    void ToggleLeaderBoardContent(bool isCountry);
    void LoadTeams();
    void LoadPlayers();
    void ClearState();
    void OnLeaderWorld();
    void OnLeaderCountry();
    static void RefreshLayout(platform::ui::RectTransform* rect);

    online::ELeaderboardType Scope() const;
    bool IsSpawning() const { return !_spawnRoutine.IsEmpty(); }
    std::vector<MainMenuListItem*> ListItems() const { return _listItems.Live(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    // A board on its way: the fill waits until it has arrived or failed.
    template <class TEntry>
    struct Pending {
        std::string board_id;
        std::optional<std::vector<TEntry>> entries;
        bool failed = false;
        bool Settled() const { return failed || entries.has_value(); }
    };
    using PendingTeams = Pending<online::LeaderBoardGroupEntry>;
    using PendingPlayers = Pending<online::LeaderBoardPlayerEntry>;

    platform::routines::Routine SpawnTeamLeaders(std::shared_ptr<PendingTeams> board,
                                                 platform::engine::ObjectRef<platform::ui::RectTransform> content,
                                                 LoadingBarSettings* loadingBar);
    platform::routines::Routine SpawnPlayerLeaders(std::shared_ptr<PendingPlayers> board,
                                                   platform::engine::ObjectRef<platform::ui::RectTransform> content,
                                                   LoadingBarSettings* loadingBar);
    // The fill's end: the handle cleared, the bar slides back out.
    void EndSpawn(LoadingBarSettings* loadingBar);
    void StartSpawn(platform::routines::Routine routine, LoadingBarSettings* loadingBar);
    void StopSpawn();
    void OnScopeClicked();
    void LogBoardError(const char* what, const std::exception_ptr& error) const;
    std::uint64_t NextRequest() { return ++_request; }
    static platform::ui::RectTransform* ContentOf(const platform::engine::ObjectRef<platform::ui::ScrollRect>& scroll);

    platform::engine::ObjectRef<UIButtonMultiState> _leaderWorldButton;
    platform::engine::ObjectRef<UIButtonMultiState> _leaderCountryButton;
    platform::engine::ObjectRef<platform::ui::ScrollRect> _leadersTeamsScroll;
    platform::engine::ObjectRef<platform::ui::ScrollRect> _leadersPlayersScroll;
    LoadingBarSettings _loadingBarTeams;
    LoadingBarSettings _loadingBarPlayers;

    platform::signals::SignalBus* _signalBus = nullptr;
    core::LogSystem* _logSystem = nullptr;
    app::AsyncManager* _asyncManager = nullptr;
    online::ProfileManager* _profileManager = nullptr;
    online::LeaderboardManager* _leaderboardManager = nullptr;
    MainMenuListItem::Pool* _pool = nullptr;

    ClanListRows _listItems;
    platform::routines::RoutineHandle _spawnRoutine;
    platform::engine::CallbackToken _worldClick;
    platform::engine::CallbackToken _countryClick;
    std::uint64_t _request = 0;
    bool _disposed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ui
