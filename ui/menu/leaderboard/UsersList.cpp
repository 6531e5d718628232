/*
 * Shows the players' ranking for the current scope as pooled rows, best rank first, with the
 * player's own entry added when the board does not list it. UpdateUsers asks for the board and, if
 * needed, for the player's score; OnBoard sorts the joined entries and starts SpawnUsers, which
 * fills the rows over several frames. A newer load or Dispose makes earlier answers drop out
 * through _load and _alive. _items is kept between loads so that rows are reused, and a running
 * fill is stopped before the next one starts on them.
 */
#include "ui/menu/leaderboard/UsersList.h"

#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "online/backend/records/UserDescription.h"
#include "online/community/ProfileManager.h"
#include "online/community/ProfileSignals.h"
#include "online/community/SocialSignals.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/layout/ScrollRect.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/menu/leaderboard/ILeaderboardServices.h"
#include "ui/menu/leaderboard/LeaderboardBoards.h"
#include "ui/menu/tabs/LoadingIcon.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace ui {

using online::ELeaderboardType;
using online::LeaderBoardPlayerDescription;
using online::LeaderBoardPlayerEntry;
using platform::promise::Promise;

void UsersList::Construct(platform::signals::SignalBus& signalBus, app::AsyncManager* asyncManager, ILeaderboardServices* leaderboardManager,
                          platform::di::Lazy<LeaderboardItem::Pool> pool) {
    // The list's own bus pointer is not given by the container: the board takes the bus itself.
    _signalBus = &signalBus;
    _asyncManager = platform::engine::ObjectRef<app::AsyncManager>(asyncManager);
    _leaderboardManager = leaderboardManager;
    _pool = std::move(pool);
    leaderboard::SubscribeIfDeclared<online::LeaderboardUpdatedSignal>(*_signalBus, _subscriptions, [this] {
        // A hidden board skips this reload; the login signals below are acted on even while
        // hidden.
        if (_isShowing) UpdateUsers();
    });
    leaderboard::SubscribeIfDeclared<online::SocialSystemLoginChangedSignal>(*_signalBus, _subscriptions,
                                                                              [this] { UpdateUsers(); });
    leaderboard::SubscribeIfDeclared<online::FacebookLoginChangedSignal>(*_signalBus, _subscriptions,
                                                                          [this] { UpdateUsers(); });
}

void UsersList::Show() {
    if (leaderboard::IsLocked(_saveManager, _leaderboardManager)) return;
    _isShowing = true;
    ContentList::Show();
    if (_showGuard.Accept(platform::engine::Time::realtimeSinceStartup())) UpdateUsers();
}

void UsersList::Hide() {
    _isShowing = false;
    ContentList::Hide();
}

void UsersList::UpdateUsers() {
    if (_leaderboardManager == nullptr || _disposed) return;
    if (_loadingIcon != nullptr) _loadingIcon->Activate();
    const std::uint64_t load = ++_load;
    // The scope is read once per load, so the request for the player's own score below goes to the
    // same scope as the board even if the switch is pressed in between.
    const ELeaderboardType type = _leaderboardManager->GetLeaderboardType();
    std::weak_ptr<bool> alive = _alive;
    // Only the latest load, of the scope it asked for, is still wanted.
    auto current = [this, alive, load] { return !alive.expired() && load == _load; };
    const bool world = type == ELeaderboardType::World;
    Promise<LeaderBoardPlayerDescription> board =
        world ? _leaderboardManager->GetLeaderUserForWorld() : _leaderboardManager->GetLeaderUserForCountry();
    board
        .Then([this, current, world](LeaderBoardPlayerDescription answer) -> Promise<LeaderBoardPlayerDescription> {
            // An outdated answer, or one without entries, is passed on untouched to save the
            // second request; the next step discards or handles it.
            if (!current() || !answer.entries) return Promise<LeaderBoardPlayerDescription>::Resolved(std::move(answer));
            const std::string own = _profileManager != nullptr ? _profileManager->GetUser().id : std::string();
            const auto& entries = *answer.entries;
            const bool listed = std::any_of(entries.begin(), entries.end(),
                                            [&own](const LeaderBoardPlayerEntry& entry) { return entry.user_id == own; });
            if (listed || own.empty()) return Promise<LeaderBoardPlayerDescription>::Resolved(std::move(answer));
            Promise<LeaderBoardPlayerDescription> mine =
                world ? _leaderboardManager->GetMyScoreForWorld() : _leaderboardManager->GetMyScoreForCountry();
            // Shared because either continuation below may be the one that returns the board; a
            // promise settles one way, so it is moved out once.
            auto kept = std::make_shared<LeaderBoardPlayerDescription>(std::move(answer));
            return mine
                .Then([kept](const LeaderBoardPlayerDescription& myScore) {
                    // Only the first entry is taken; if there is none, the board goes on as it
                    // was.
                    if (myScore.entries && !myScore.entries->empty()) kept->entries->push_back(myScore.entries->front());
                    return std::move(*kept);
                })
                .Catch([kept](std::exception_ptr error) {
                    // The board goes on without the player's own row.
                    core::LogSystem::Warning("[UsersList] own entry not loaded: " + platform::promise::ErrorText(error));
                    return std::move(*kept);
                });
        })
        .Then([this, current](LeaderBoardPlayerDescription answer) {
            // Tested again, as a newer load or Dispose may have come while the player's score was
            // being fetched.
            if (!current()) return;
            OnBoard(std::move(answer));
            // The icon goes off once the fill has started, not when the last row is in.
            if (_loadingIcon != nullptr) _loadingIcon->Deactivate();
        })
        .Catch([this, current](std::exception_ptr error) {
            core::LogSystem::Warning("[UsersList] board not loaded: " + platform::promise::ErrorText(error));
            if (current() && _loadingIcon != nullptr) _loadingIcon->Deactivate();
        });
}

void UsersList::OnBoard(LeaderBoardPlayerDescription board) {
    if (board.board_id.empty() || !board.entries) {
        HideAll();
        return;
    }
    leaderboard::ResetContent(_scroll.Get());
    StopFill();
    std::vector<LeaderBoardPlayerEntry> entries = std::move(*board.entries);
    // Descending rank, read from the back by SpawnUsers: ranks 1, 2, 3 with the player's 57 added
    // become 57, 3, 2, 1, so row 0 takes index 3, rank 1, and the player's row comes last.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LeaderBoardPlayerEntry& a, const LeaderBoardPlayerEntry& b) { return a.rank > b.rank; });
    platform::routines::Routine fill = SpawnUsers(std::move(entries));
    if (app::AsyncManager* runner = _asyncManager.Get()) {
        _coroutine = runner->StartRoutine(std::move(fill));
    } else {
        _coroutine = platform::routines::StartRoutine(*this, std::move(fill));
    }
}

platform::routines::Routine UsersList::SpawnUsers(std::vector<LeaderBoardPlayerEntry> entries) {
    const int count = static_cast<int>(entries.size());
    while (static_cast<int>(_items.size()) > count) {
        LeaderboardItem* last = _items.back();
        // Taken off the list first, so the loop moves on even if the pool refuses the row.
        _items.pop_back();
        Despawn(last);
    }
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
        LeaderboardItem* row = _items[static_cast<std::size_t>(i)];
        row->Reinitialize(entries[static_cast<std::size_t>(count - 1 - i)]);
        row->gameObject().SetActive(true);
        if (i % leaderboard::kRowsPerFrame == 0) co_await platform::routines::NextFrame();
    }
    for (int i = static_cast<int>(_items.size()); i < count; ++i) {
        LeaderboardItem* row = _pool->Spawn(entries[static_cast<std::size_t>(count - 1 - i)]);
        // _items ends with row i - 1 here, the row this one belongs after; the first row has none
        // before it.
        leaderboard::PlaceAfter(row->gameObject(), i > 0 ? &_items.back()->gameObject() : nullptr);
        _items.push_back(row);
        // The index carries on from the loop above, so reused and new rows share one pace: with 3
        // rows reused and five per frame, rows 1 and 2 are rewritten and 3 to 5 spawned in the
        // same frame.
        if (i % leaderboard::kRowsPerFrame == 0) co_await platform::routines::NextFrame();
    }
    // Gives an empty board one wait too, so that OnBoard has stored the handle before it is
    // cleared.
    co_await platform::routines::NextFrame();
    _coroutine = {};
}

void UsersList::StopFill() {
    if (_coroutine.IsEmpty()) return;
    if (app::AsyncManager* runner = _asyncManager.Get()) {
        runner->StopRoutine(_coroutine);
    } else {
        platform::routines::StopRoutine(_coroutine);
    }
    _coroutine = {};
}

void UsersList::Despawn(LeaderboardItem* item) {
    try {
        _pool->Despawn(item);
    } catch (const std::exception& error) {
        core::LogSystem::Warning(std::string("[UsersList] ") + error.what());
    }
}

void UsersList::HideAll() {
    for (LeaderboardItem* item : _items) item->gameObject().SetActive(false);
}

void UsersList::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Comes before the rows are cleared, since the fill goes on indexing _items after each wait.
    StopFill();
    _subscriptions.clear();
    // The pool is the container's: it disposes it with the page.
    _items.clear();
    _alive.reset();  // answers still on their way find the board gone
}

void UsersList::DescribeFields(platform::engine::FieldVisitor& fields) {
    ContentList::DescribeFields(fields);
    fields.Field("_scroll", _scroll);
}

}  // namespace ui
