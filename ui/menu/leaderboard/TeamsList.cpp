/*
 * Loads the clan ranking for the current scope and lays it out as pooled rows, best score first.
 * Show, the login signals and, while shown, the update signal lead to UpdateUsers, whose answer
 * goes through OnBoard to the SpawnTeam routine that fills rows over several frames. _items holds
 * the rows from top to bottom with _itemClicks matching it index by index, and both are kept
 * between loads so that rows are reused. _load and _alive decide whether an answer may still touch
 * the board. StopFill must run before a new fill, as both would write the same rows.
 */
#include "ui/menu/leaderboard/TeamsList.h"

#include "app/async/AsyncManager.h"
#include "app/text/LocalizationChangedSignal.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "online/community/ProfileSignals.h"
#include "online/community/SocialSignals.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/ScrollRect.h"
#include "ui/menu/leaderboard/ILeaderboardServices.h"
#include "ui/menu/leaderboard/LeaderboardBoards.h"
#include "ui/menu/leaderboard/LeaderboardTeamButton.h"
#include "ui/menu/tabs/LoadingIcon.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace ui {

using online::ELeaderboardType;
using online::LeaderBoardGroupDescription;
using online::LeaderBoardGroupEntry;
using platform::engine::Vector2;

void TeamsList::Construct(platform::signals::SignalBus& signalBus, app::AsyncManager* asyncManager, ILeaderboardServices* leaderboardManager,
                          platform::di::Lazy<LeaderboardTeamItem::Pool> pool, LeaderboardTeamButton* leaderboardTeamButton) {
    // The list's own bus pointer is not given by the container: the board takes the bus itself.
    _signalBus = &signalBus;
    _asyncManager = platform::engine::ObjectRef<app::AsyncManager>(asyncManager);
    _leaderboardManager = leaderboardManager;
    _pool = std::move(pool);
    _leaderboardTeamButton = leaderboardTeamButton;
    if (platform::ui::ScrollRect* scroll = _scroll.Get()) {
        _scrolled = scroll->onValueChanged().Add([this](float position) { Scroll(position); });
        _scrollRect = scroll->gameObject().GetComponent<platform::ui::RectTransform>();
    }
    Localize();
    leaderboard::SubscribeIfDeclared<online::LeaderboardUpdatedSignal>(*_signalBus, _subscriptions, [this] {
        if (_isShowing) UpdateUsers();
    });
    leaderboard::SubscribeIfDeclared<app::LocalizationChangedSignal>(*_signalBus, _subscriptions, [this] { Localize(); });
    leaderboard::SubscribeIfDeclared<online::SocialSystemLoginChangedSignal>(*_signalBus, _subscriptions,
                                                                              [this] { UpdateUsers(); });
    leaderboard::SubscribeIfDeclared<online::FacebookLoginChangedSignal>(*_signalBus, _subscriptions,
                                                                          [this] { UpdateUsers(); });
}

void TeamsList::Localize() {
    platform::ui::Text* text = _noTeamsText.Get();
    if (text != nullptr && _localizationSystem != nullptr) text->SetText(_localizationSystem->_("ui.tabs.leaderboard.no_local_teams"));
}

void TeamsList::ShowNoTeams(bool shown) {
    if (platform::ui::Text* text = _noTeamsText.Get()) text->gameObject().SetActive(shown);
}

void TeamsList::Scroll(float) {
    if (_leaderboardTeamButton != nullptr) _leaderboardTeamButton->Close();
}

void TeamsList::Show() {
    if (leaderboard::IsLocked(_saveManager, _leaderboardManager)) return;
    _isShowing = true;
    ContentList::Show();
    if (_showGuard.Accept(platform::engine::Time::realtimeSinceStartup())) UpdateUsers();
}

void TeamsList::Hide() {
    _isShowing = false;
    ContentList::Hide();
}

void TeamsList::UpdateUsers() {
    if (_leaderboardManager == nullptr || _disposed) return;
    ShowNoTeams(false);
    if (_loadingIcon != nullptr) _loadingIcon->Activate();
    // Each load takes the next number. If load 4 is answered after load 5 has begun, 4 no longer
    // equals _load, and its rows and icon change are dropped.
    const std::uint64_t load = ++_load;
    std::weak_ptr<bool> alive = _alive;
    // alive is tested first because _load belongs to this object, which may be gone by the time an
    // answer comes.
    auto current = [this, alive, load] { return !alive.expired() && load == _load; };
    const bool world = _leaderboardManager->GetLeaderboardType() == ELeaderboardType::World;
    (world ? _leaderboardManager->GetLeaderTeamForWorld() : _leaderboardManager->GetLeaderTeamForCountry())
        .Then([this, current](LeaderBoardGroupDescription answer) {
            if (!current()) return;
            OnBoard(std::move(answer));
            if (_loadingIcon != nullptr) _loadingIcon->Deactivate();
        })
        .Catch([this, current](std::exception_ptr error) {
            core::LogSystem::Warning("[TeamsList] board not loaded: " + platform::promise::ErrorText(error));
            // An outdated failure is logged but leaves the icon on for the load that replaced it.
            if (current() && _loadingIcon != nullptr) _loadingIcon->Deactivate();
        });
}

void TeamsList::OnBoard(LeaderBoardGroupDescription board) {
    // An answer without id or entries only hides the rows, which stay in _items until a later fill
    // turns them on again. An entry list that is present but empty goes on instead, and SpawnTeam
    // takes all rows off the board.
    if (board.board_id.empty() || !board.entries) {
        HideAll();
        return;
    }
    leaderboard::ResetContent(_scroll.Get());
    StopFill();
    std::vector<LeaderBoardGroupEntry> entries = std::move(*board.entries);
    // Ascending order, read from the back by SpawnTeam: scores 30, 10, 20 become 10, 20, 30, so
    // row 0 takes index 2, score 30, and place 1. Of equal scores, the one later in the answer
    // comes first.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LeaderBoardGroupEntry& a, const LeaderBoardGroupEntry& b) { return a.score < b.score; });
    platform::routines::Routine fill = SpawnTeam(std::move(entries));
    if (app::AsyncManager* runner = _asyncManager.Get()) {
        _coroutine = runner->StartRoutine(std::move(fill));
    } else {
        _coroutine = platform::routines::StartRoutine(*this, std::move(fill));
    }
}

// Takes the entries by value so that they live in the routine's frame across its waits. A fill
// stopped at a wait leaves _items and _itemClicks matched, so the next can start from them.
platform::routines::Routine TeamsList::SpawnTeam(std::vector<LeaderBoardGroupEntry> entries) {
    const int count = static_cast<int>(entries.size());
    while (static_cast<int>(_items.size()) > count) {
        LeaderboardTeamItem* last = _items.back();
        // Both lists are shortened before Despawn, so a throw there cannot leave them out of step
        // or repeat the loop on the same row.
        _itemClicks.pop_back();
        _items.pop_back();
        try {
            _pool->Despawn(last);
        } catch (const std::exception& error) {
            core::LogSystem::Warning(std::string("[TeamsList] ") + error.what());
        }
    }
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
        LeaderboardTeamItem* row = _items[static_cast<std::size_t>(i)];
        row->Reinitialize(entries[static_cast<std::size_t>(count - 1 - i)], i + 1);
        row->gameObject().SetActive(true);
        // Waits after rows 0, 5, 10 and so on at five rows per frame: 12 rows arrive as 1, 5, 5
        // and 1.
        if (i % leaderboard::kRowsPerFrame == 0) co_await platform::routines::NextFrame();
    }
    for (int i = static_cast<int>(_items.size()); i < count; ++i) {
        LeaderboardTeamItem* row = _pool->Spawn(entries[static_cast<std::size_t>(count - 1 - i)], i + 1);
        leaderboard::PlaceAfter(row->gameObject(), i > 0 ? &_items.back()->gameObject() : nullptr);
        _itemClicks.push_back(row->onPointerClicked().Add([this](LeaderboardTeamItem* item) { OnItemSelected(item); }));
        _items.push_back(row);
        if (i % leaderboard::kRowsPerFrame == 0) co_await platform::routines::NextFrame();
    }
    // An empty board passes both loops without waiting; this wait makes sure the handle is cleared
    // below only after OnBoard has stored it.
    co_await platform::routines::NextFrame();
    const bool country =
        _leaderboardManager != nullptr && _leaderboardManager->GetLeaderboardType() == ELeaderboardType::Country;
    ShowNoTeams(_items.empty() && country);
    _coroutine = {};
}

void TeamsList::StopFill() {
    if (_coroutine.IsEmpty()) return;
    if (app::AsyncManager* runner = _asyncManager.Get()) {
        runner->StopRoutine(_coroutine);
    } else {
        platform::routines::StopRoutine(_coroutine);
    }
    _coroutine = {};
}

void TeamsList::HideAll() {
    for (LeaderboardTeamItem* item : _items) item->gameObject().SetActive(false);
}

bool TeamsList::GetItemsInsideScrollRect(std::vector<LeaderboardTeamItem*>& visible) const {
    visible.clear();
    if (_items.empty()) return false;
    // Returns true with nothing visible, so a click closes the info button instead of being
    // ignored as on an empty board.
    if (_scrollRect == nullptr) return true;
    const platform::engine::Rect view = _scrollRect->rect();
    const float viewTop = view.yMax() - kEdgeMargin;
    const float viewBottom = view.yMin() + kEdgeMargin;
    for (LeaderboardTeamItem* item : _items) {
        const platform::ui::RectTransform* rect = item->ItemRect();
        if (rect == nullptr || !item->gameObject().activeInHierarchy()) continue;
        const platform::engine::Rect own = rect->rect();
        // Row and view have separate local spaces, so the edges go through screen coordinates; a
        // row whose edges cannot be converted is skipped.
        const std::optional<Vector2> top = rect->LocalToScreenPoint({0.0f, own.yMax()});
        const std::optional<Vector2> bottom = rect->LocalToScreenPoint({0.0f, own.yMin()});
        if (!top || !bottom) continue;
        const std::optional<Vector2> topInView = _scrollRect->ScreenToLocalPoint(*top);
        const std::optional<Vector2> bottomInView = _scrollRect->ScreenToLocalPoint(*bottom);
        if (!topInView || !bottomInView) continue;
        // y grows upward. With a view from -400 to 400 the limits are 350 and -350: a row from 300
        // to 400 counts, one from 360 to 460 does not, as its bottom lies above 350.
        if (bottomInView->y <= viewTop && topInView->y >= viewBottom) visible.push_back(item);
    }
    return true;
}

void TeamsList::OnItemSelected(LeaderboardTeamItem* item) {
    std::vector<LeaderboardTeamItem*> visible;
    if (!GetItemsInsideScrollRect(visible)) return;
    if (std::find(visible.begin(), visible.end(), item) == visible.end()) {
        if (_leaderboardTeamButton != nullptr) _leaderboardTeamButton->Close();
        return;
    }
    // visible follows _items from the top down and holds at least the clicked row here, so front
    // is the topmost visible one.
    item->OpenButton(item == visible.front() ? Vector2{0.0f, -1.0f} : Vector2{0.0f, 1.0f});
}

void TeamsList::Dispose() {
    if (_disposed) return;
    // Set first, so that UpdateUsers starts no further load; the fill is stopped before the rows
    // it indexes are cleared.
    _disposed = true;
    StopFill();
    _subscriptions.clear();
    _scrolled.Reset();
    _itemClicks.clear();
    // The pool is the container's: it disposes it with the page.
    _items.clear();
    _alive.reset();  // answers still on their way find the board gone
}

void TeamsList::DescribeFields(platform::engine::FieldVisitor& fields) {
    ContentList::DescribeFields(fields);
    fields.Field("_scroll", _scroll);
    fields.Field("_noTeamsText", _noTeamsText);
}

}  // namespace ui
