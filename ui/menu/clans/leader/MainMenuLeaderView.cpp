/*
 * Loads a clan or player ranking, sorts it and shows it as pooled rows. Each load starts its
 * coroutine before it sends the request; the two meet in a shared Pending record, which the
 * promise callbacks fill in and the coroutine polls once a frame until it is settled. The scope
 * buttons decide which ranking is asked for and reload the page that is visible. One request
 * counter, one routine handle and one row list serve both rankings, so a new load always begins
 * with ClearState. Construct must run before a load, because the leaderboard service is used
 * without a null check.
 */
#include "ui/menu/clans/leader/MainMenuLeaderView.h"

#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "online/community/ProfileManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/promise/ErrorText.h"
#include "platform/routines/Waits.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/ScrollRect.h"
#include "ui/framework/controls/UIButtonMultiState.h"
#include "ui/menu/clans/rows/ClanListLayout.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace ui {

using online::ELeaderboardType;
using online::LeaderBoardGroupDescription;
using online::LeaderBoardGroupEntry;
using online::LeaderBoardPlayerDescription;
using online::LeaderBoardPlayerEntry;

void MainMenuLeaderView::Construct(platform::signals::SignalBus& signalBus, core::LogSystem* logSystem,
                                   app::AsyncManager& asyncManager, online::ProfileManager& profileManager,
                                   online::LeaderboardManager& leaderboardManager, MainMenuListItem::Pool& pool) {
    _signalBus = &signalBus;
    _logSystem = logSystem;
    _asyncManager = &asyncManager;
    _profileManager = &profileManager;
    _leaderboardManager = &leaderboardManager;
    _pool = &pool;
    _loadingBarTeams.Lower();
    _loadingBarPlayers.Lower();
}

// A button missing from the layout is skipped. The handlers capture this, so their tokens are kept
// in members for Dispose to reset.
void MainMenuLeaderView::Initialize() {
    if (UIButtonMultiState* world = _leaderWorldButton.Get()) _worldClick = world->onClick().Add([this] { OnLeaderWorld(); });
    if (UIButtonMultiState* country = _leaderCountryButton.Get()) {
        _countryClick = country->onClick().Add([this] { OnLeaderCountry(); });
    }
}

void MainMenuLeaderView::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _worldClick.Reset();
    _countryClick.Reset();
    ClearState();
    _alive.reset();  // answers still on their way find the view gone
}

// The country button is not consulted. A missing world button, or one in state 0, means World;
// another state means Country.
ELeaderboardType MainMenuLeaderView::Scope() const {
    const UIButtonMultiState* world = _leaderWorldButton.Get();
    return world == nullptr || world->CurrentStateIndex() == 0 ? ELeaderboardType::World : ELeaderboardType::Country;
}

// State 0 marks the chosen scope. For true, country becomes 0 and world 1, which Scope reads as
// Country.
void MainMenuLeaderView::ToggleLeaderBoardContent(bool isCountry) {
    if (UIButtonMultiState* country = _leaderCountryButton.Get()) country->SetState(isCountry ? 0 : 1);
    if (UIButtonMultiState* world = _leaderWorldButton.Get()) world->SetState(isCountry ? 1 : 0);
}

void MainMenuLeaderView::OnLeaderWorld() {
    // The world button has already moved on to its next state.
    UIButtonMultiState* world = _leaderWorldButton.Get();
    // The other button takes the opposite state. If the press moved world to 1, country becomes 0
    // and the page switches to the country ranking; if it moved world to 0, country becomes 1.
    UIButtonMultiState* country = _leaderCountryButton.Get();
    if (world != nullptr && country != nullptr) country->SetState(world->CurrentStateIndex() == 0 ? 1 : 0);
    OnScopeClicked();
}

void MainMenuLeaderView::OnLeaderCountry() {
    UIButtonMultiState* world = _leaderWorldButton.Get();
    UIButtonMultiState* country = _leaderCountryButton.Get();
    // Scope reads the world button alone, so this step is what makes a press on the country button
    // count. It must come before OnScopeClicked, which loads with the new scope.
    if (world != nullptr && country != nullptr) world->SetState(country->CurrentStateIndex() == 0 ? 1 : 0);
    OnScopeClicked();
}

// The visible list tells which ranking to reload, and the clan list is tried first. When neither
// is active in the hierarchy nothing is loaded, and the new scope takes effect at the next load.
void MainMenuLeaderView::OnScopeClicked() {
    const platform::ui::ScrollRect* teams = _leadersTeamsScroll.Get();
    const platform::ui::ScrollRect* players = _leadersPlayersScroll.Get();
    if (teams != nullptr && teams->gameObject().activeInHierarchy()) {
        LoadTeams();
    } else if (players != nullptr && players->gameObject().activeInHierarchy()) {
        LoadPlayers();
    }
}

// Without a scroll the result is null; the fill then still waits for its answer, leaves its row
// loop at the first entry and slides the bar out.
platform::ui::RectTransform* MainMenuLeaderView::ContentOf(const platform::engine::ObjectRef<platform::ui::ScrollRect>& scroll) {
    const platform::ui::ScrollRect* view = scroll.Get();
    return view != nullptr ? view->content() : nullptr;
}

void MainMenuLeaderView::LogBoardError(const char* what, const std::exception_ptr& error) const {
    const std::string line = std::string("[MainMenuLeaderView] Can't load the ") + what + ": " +
                             platform::promise::ErrorText(error);
    if (_logSystem != nullptr) {
        _logSystem->LogDebug(line);
    } else {
        core::LogSystem::Debug(line);
    }
}

void MainMenuLeaderView::LoadTeams() {
    if (_disposed) return;
    ClearState();
    const bool world = Scope() == ELeaderboardType::World;
    auto board = std::make_shared<PendingTeams>();
    // The fill has to start after ClearState, which would stop it, and before the request. The
    // record is then still unsettled at the routine's first check, so the routine waits at least
    // one frame and its handle is stored before EndSpawn can clear it.
    StartSpawn(SpawnTeamLeaders(board, ContentOf(_leadersTeamsScroll), &_loadingBarTeams), &_loadingBarTeams);
    const std::uint64_t request = NextRequest();
    std::weak_ptr<bool> alive = _alive;
    auto current = [this, alive, request] { return !alive.expired() && request == _request; };
    (world ? _leaderboardManager->GetLeaderTeamForWorld() : _leaderboardManager->GetLeaderTeamForCountry())
        .Then([board, current](LeaderBoardGroupDescription answer) {
            // A dropped answer leaves its record unsettled for good. No routine is left polling
            // it, since the ClearState that raised the number also stopped that fill.
            if (!current()) return;
            board->board_id = std::move(answer.board_id);
            // A scope without a board has no clans on it.
            board->entries = std::move(answer.entries).value_or(std::vector<LeaderBoardGroupEntry>{});
        })
        .Catch([this, board, current](std::exception_ptr error) {
            if (!current()) return;
            LogBoardError("clan board", error);
            // This settles the record without entries, so the waiting routine wakes and takes its
            // failure branch.
            board->failed = true;
        });
}

void MainMenuLeaderView::LoadPlayers() {
    if (_disposed) return;
    ClearState();
    const bool world = Scope() == ELeaderboardType::World;
    auto board = std::make_shared<PendingPlayers>();
    StartSpawn(SpawnPlayerLeaders(board, ContentOf(_leadersPlayersScroll), &_loadingBarPlayers), &_loadingBarPlayers);
    const std::uint64_t request = NextRequest();
    std::weak_ptr<bool> alive = _alive;
    auto current = [this, alive, request] { return !alive.expired() && request == _request; };
    online::LeaderboardManager* leaderboards = _leaderboardManager;
    (world ? leaderboards->GetLeaderUserForWorld() : leaderboards->GetLeaderUserForCountry())
        .Then([this, board, current, leaderboards, world](LeaderBoardPlayerDescription answer) {
            if (!current()) return;
            std::vector<LeaderBoardPlayerEntry> entries = std::move(answer.entries).value_or(std::vector<LeaderBoardPlayerEntry>{});
            // The user id is read when the answer arrives, not when the request is sent.
            const std::string me = _profileManager->GetUser().id;
            const bool listed = std::any_of(entries.begin(), entries.end(),
                                            [&](const LeaderBoardPlayerEntry& entry) { return entry.user_id == me; });
            // The record is settled at once only if the player is on the board. Otherwise it stays
            // unsettled during a second request, so the rows wait until the player's own entry has
            // arrived or failed.
            if (listed) {
                board->board_id = std::move(answer.board_id);
                board->entries = std::move(entries);
                return;
            }
            // Either handler below may finish the job, so both share this copy. Its entries are
            // set even when the board is empty, which makes the push_back through the optional
            // valid.
            auto shown = std::make_shared<LeaderBoardPlayerDescription>(
                LeaderBoardPlayerDescription{std::move(answer.board_id), std::move(entries)});
            (world ? leaderboards->GetMyScoreForWorld() : leaderboards->GetMyScoreForCountry())
                .Then([board, current, shown](const LeaderBoardPlayerDescription& own) {
                    // The second request keeps the number of the first, so a load or ClearState in
                    // between drops this answer as well.
                    if (!current()) return;
                    // Only the first own entry is used. It is added at the end and the fill's sort
                    // moves it: with levels 50 and 48 on the board, an own level of 49 becomes row
                    // 2.
                    if (own.entries.has_value() && !own.entries->empty()) shown->entries->push_back(own.entries->front());
                    board->board_id = shown->board_id;
                    board->entries = std::move(shown->entries);
                })
                .Catch([this, board, current, shown](std::exception_ptr error) {
                    if (!current()) return;
                    // The board still shows, without the player's row.
                    LogBoardError("player's own entry", error);
                    board->board_id = shown->board_id;
                    board->entries = std::move(shown->entries);
                });
        })
        .Catch([this, board, current](std::exception_ptr error) {
            if (!current()) return;
            LogBoardError("player board", error);
            board->failed = true;
        });
}

// This does not stop an earlier fill; the loads have done so through ClearState. Storing a new
// handle over a running one would leave that routine beyond the reach of StopSpawn.
void MainMenuLeaderView::StartSpawn(platform::routines::Routine routine, LoadingBarSettings* loadingBar) {
    if (_asyncManager == nullptr) return;
    if (LoadingBarSettings::IsLoadingBarSettingsValid(loadingBar)) loadingBar->Rest();
    _spawnRoutine = _asyncManager->StartRoutine(std::move(routine));
}

// The coroutine's frame holds its own share of the record across the waits. The bar is a raw
// pointer to a member of the view, so the routine must not outlast the view; Dispose stops it
// through ClearState.
platform::routines::Routine MainMenuLeaderView::SpawnTeamLeaders(
    std::shared_ptr<PendingTeams> board, platform::engine::ObjectRef<platform::ui::RectTransform> content,
    LoadingBarSettings* loadingBar) {
    const bool bar = LoadingBarSettings::IsLoadingBarSettingsValid(loadingBar);
    if (bar) loadingBar->SlideIn();
    while (!board->Settled()) co_await platform::routines::NextFrame();
    if (board->failed) {
        EndSpawn(loadingBar);
        co_return;
    }
    std::vector<LeaderBoardGroupEntry>& entries = *board->entries;
    // Rows are numbered from the sorted order, and equal scores keep the order in which they
    // arrived. Scores 300, 500, 500 give rows 1 and 2 to the two 500s and row 3 to the 300.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LeaderBoardGroupEntry& a, const LeaderBoardGroupEntry& b) { return a.score > b.score; });
    if (platform::ui::ScrollRect* scroll = _leadersTeamsScroll.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i) {
        // The content is looked up again for each row, because it may have been destroyed during
        // the wait. The fill then ends early but still goes through EndSpawn.
        platform::ui::RectTransform* parent = content.Get();
        if (parent == nullptr) break;
        const LeaderBoardGroupEntry& entry = entries[static_cast<std::size_t>(i)];
        MainMenuListItem* item = _pool->Spawn(&parent->transform(), MainMenuListItem::ItemType::TeamLeaders, i + 1, false);
        // A pooled row may still carry a click handler from an earlier use; rows on this page are
        // given none.
        item->OnItemButtonClick().Clear();
        item->SetTeamName(entry.name);
        item->SetTeamScore(entry.score);
        _listItems.Add(item);
        if (bar) loadingBar->ShowPercent(i, count);
        RefreshLayout(parent);
        co_await platform::routines::WaitForSeconds(kRowSeconds);
    }
    co_await platform::routines::NextFrame();
    EndSpawn(loadingBar);
}

platform::routines::Routine MainMenuLeaderView::SpawnPlayerLeaders(
    std::shared_ptr<PendingPlayers> board, platform::engine::ObjectRef<platform::ui::RectTransform> content,
    LoadingBarSettings* loadingBar) {
    const bool bar = LoadingBarSettings::IsLoadingBarSettingsValid(loadingBar);
    if (bar) loadingBar->SlideIn();
    while (!board->Settled()) co_await platform::routines::NextFrame();
    if (board->failed) {
        EndSpawn(loadingBar);
        co_return;
    }
    std::vector<LeaderBoardPlayerEntry>& entries = *board->entries;
    // Medals matter only between equal levels. Level 10 with 50 medals, level 12 with 5 and level
    // 10 with 80 come out as 12/5, 10/80, 10/50.
    std::stable_sort(entries.begin(), entries.end(), [](const LeaderBoardPlayerEntry& a, const LeaderBoardPlayerEntry& b) {
        return a.level != b.level ? a.level > b.level : a.medals > b.medals;
    });
    if (platform::ui::ScrollRect* scroll = _leadersPlayersScroll.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    const std::string me = _profileManager->GetUser().id;
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i) {
        platform::ui::RectTransform* parent = content.Get();
        if (parent == nullptr) break;
        const LeaderBoardPlayerEntry& entry = entries[static_cast<std::size_t>(i)];
        // The own row is found by id rather than by position, so it is marked wherever the sort
        // has put it, whether it was on the board or added.
        MainMenuListItem* item = _pool->Spawn(&parent->transform(), MainMenuListItem::ItemType::PlayerLeaders, i + 1,
                                              entry.user_id == me);
        item->OnItemButtonClick().Clear();
        item->SetPlayerName(entry.name);
        item->SetTeamName(entry.team_name);
        item->SetPlayerCupCount(entry.medals);
        item->SetPlayerLevel(entry.level);
        _listItems.Add(item);
        if (bar) loadingBar->ShowPercent(i, count);
        RefreshLayout(parent);
        co_await platform::routines::WaitForSeconds(kRowSeconds);
    }
    co_await platform::routines::NextFrame();
    EndSpawn(loadingBar);
}

// Runs inside the routine that is ending. Clearing the handle makes a later StopSpawn return at
// once instead of stopping a routine that is already over.
void MainMenuLeaderView::EndSpawn(LoadingBarSettings* loadingBar) {
    _spawnRoutine = {};
    if (LoadingBarSettings::IsLoadingBarSettingsValid(loadingBar)) loadingBar->SlideOut();
}

// A stopped routine does not reach EndSpawn, so the handle is cleared here.
void MainMenuLeaderView::StopSpawn() {
    if (_spawnRoutine.IsEmpty()) return;
    if (_asyncManager != nullptr) _asyncManager->StopRoutine(_spawnRoutine);
    _spawnRoutine = {};
}

// The fill is stopped before the rows go back, or its next step would add a row to the emptied
// list. On a fresh view this makes the number 1 and the load's own NextRequest makes it 2.
void MainMenuLeaderView::ClearState() {
    NextRequest();
    StopSpawn();
    _listItems.ReturnAll(_pool);
}

void MainMenuLeaderView::RefreshLayout(platform::ui::RectTransform* rect) { ClanListLayout::RefreshLayout(rect); }

// The names are separate strings, so renaming a member does not change what the visitor is given.
void MainMenuLeaderView::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_leaderWorldButton", _leaderWorldButton);
    fields.Field("_leaderCountryButton", _leaderCountryButton);
    fields.Field("_leadersTeamsScroll", _leadersTeamsScroll);
    fields.Field("_leadersPlayersScroll", _leadersPlayersScroll);
    fields.Field("_loadingBarTeams", _loadingBarTeams);
    fields.Field("_loadingBarPlayers", _loadingBarPlayers);
}

}  // namespace ui
