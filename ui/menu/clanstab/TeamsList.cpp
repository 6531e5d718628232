/*
 * Loads the clans for the player's language and lists them, again on each Show and whenever the
 * timer fires while the list is showing. UpdateClans requests the clans, announces the answer with
 * TeamInfoLoadedSignal and passes it to Fill, which replaces any running FillRoutine. That routine
 * orders the clans and spreads the work on the entries over several frames. Because it can be
 * stopped at any wait, _items must be consistent at each of them.
 */
#include "ui/menu/clanstab/TeamsList.h"

#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "ui/menu/clanstab/ClansTabLanguage.h"
#include "core/text/ILocalizationSystem.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/ClansManager.h"
#include "online/community/ProfileManager.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/promise/ErrorText.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "ui/menu/clans/chat/ChatClock.h"
#include "ui/menu/clanstab/TeamInfoLoadedSignal.h"
#include "ui/menu/tabs/LoadingIcon.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace ui {

using online::TeamDescription;
using TeamsList = ClansTabWindow::Lists::TeamsList;

namespace {

// A clan of 36 to 49 members goes after the others of the same activity.
bool TeamsListCrowded(const TeamDescription& team) { return team.member_count >= 36 && team.member_count <= 49; }

}  // namespace

void TeamsList::Construct(app::AsyncManager& asyncManager, TeamItem::Pool& pool,
                          online::INetworkTimeManager* networkTimeManager) {
    _asyncManager = &asyncManager;
    _pool = &pool;
    _networkTimeManager = networkTimeManager;
    // Without a clans manager the timeout falls back to 20 seconds.
    const float timeout = _clansManager != nullptr ? _clansManager->GetSettings().RefreshTeamListTimeout : 20.0f;
    _timer = core::Timer(timeout, -1);
}

void TeamsList::Show() {
    _isShowing = true;
    ContentList::Show();
    UpdateClans();
}

void TeamsList::Hide() {
    _isShowing = false;
    ContentList::Hide();
}

void TeamsList::Update() {
    // The timer gets no time while the list is hidden or a load is running, so a slow answer does
    // not use up the next interval.
    if (!_isShowing || _isLoading) return;
    if (_timer.Tick(platform::engine::Time::deltaTime())) UpdateClans();
}

void TeamsList::UpdateClans() {
    if (_disposed || _clansManager == nullptr) return;
    if (_loadingIcon != nullptr) _loadingIcon->Activate();
    _isLoading = true;
    const std::string language = ClansTabLanguage(_localizationSystem);
    // The callbacks hold this as a plain pointer, so each must test alive before touching a
    // member; Dispose makes it expire.
    std::weak_ptr<bool> alive = _alive;
    _clansManager->GetTeamsOnLanguage(language)
        .Then([this, alive](std::vector<TeamDescription> teams) {
            if (alive.expired()) return;
            if (_loadingIcon != nullptr) _loadingIcon->Deactivate();
            _isLoading = false;
            // Fired before Fill because the vector is moved away there. The signal carries the
            // full answer, including clans that Order later removes because they banned the
            // player.
            _signalBus->TryFire(TeamInfoLoadedSignal{teams});
            Fill(std::move(teams));
        })
        .Catch([this, alive](std::exception_ptr error) {
            if (alive.expired()) return;
            core::LogSystem::Debug("[TeamList] Can't load teams: " + platform::promise::ErrorText(error));
            if (_loadingIcon != nullptr) _loadingIcon->Deactivate();
            _isLoading = false;
        });
}

void TeamsList::Fill(std::vector<TeamDescription> teams) {
    if (_disposed || _asyncManager == nullptr) return;
    // Both fills would change _items, so the old one has to end first.
    StopFill();
    _routine = _asyncManager->StartRoutine(FillRoutine(std::move(teams)));
}

void TeamsList::Order(std::vector<TeamDescription>& teams, const std::string& myId,
                      std::chrono::system_clock::time_point now) {
    // Clans that banned the player are dropped before the sort and get no entry in this list.
    std::erase_if(teams, [&myId](const TeamDescription& team) {
        return std::find(team.ban_list.begin(), team.ban_list.end(), myId) != team.ban_list.end();
    });
    const auto activeSince = now - std::chrono::hours(24);
    auto active = [activeSince](const TeamDescription& team) {
        return static_cast<int>(std::count_if(team.members.begin(), team.members.end(),
                                              [activeSince](const online::UserDescription& member) {
                                                  // Strictly later: a member last active exactly 24
                                                  // hours ago does not count.
                                                  return member.last_active_at > activeSince;
                                              }));
    };
    // The activity counted once per clan; a stable sort keeps the backend's order on a full tie.
    std::vector<std::pair<int, std::size_t>> keys;
    keys.reserve(teams.size());
    for (std::size_t i = 0; i < teams.size(); ++i) keys.emplace_back(active(teams[i]), i);
    // More active members come first, and the member count decides only a tie. With 5 active each,
    // a clan of 20 precedes one of 40, but a clan of 40 with 6 active precedes both.
    std::stable_sort(keys.begin(), keys.end(), [&teams](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        return !TeamsListCrowded(teams[a.second]) && TeamsListCrowded(teams[b.second]);
    });
    std::vector<TeamDescription> ordered;
    ordered.reserve(teams.size());
    // Clans are moved only now, since the comparison above still reads them through their indexes.
    for (const auto& key : keys) ordered.push_back(std::move(teams[key.second]));
    teams = std::move(ordered);
}

// Takes the clans by value so they survive the waits inside the coroutine's frame. Entry 0 gets
// the last clan: with 3 entries and 5 clans, the entries take clans 4, 3 and 2, then clans 1 and 0
// are spawned.
platform::routines::Routine TeamsList::FillRoutine(std::vector<TeamDescription> teams) {
    // Puts the entry with the highest sibling index first, so that the last clan goes to it and
    // surplus entries are taken from the lowest indexes.
    std::sort(_items.begin(), _items.end(), [](TeamItem* a, TeamItem* b) {
        return a->gameObject().GetSiblingIndex() > b->gameObject().GetSiblingIndex();
    });
    const std::string myId = _profileManager != nullptr ? _profileManager->GetUser().id : std::string();
    // The server clock once loaded: a device clock set wrong must not reorder the clans.
    Order(teams, myId, chat::ChatNow(_networkTimeManager));
    const int n = static_cast<int>(teams.size());
    while (static_cast<int>(_items.size()) > n) {
        TeamItem* last = _items.back();
        _items.pop_back();
        _pool->Despawn(last);
    }
    const int reused = static_cast<int>(_items.size());
    for (int a = 0; a < reused; ++a) {
        _items[static_cast<std::size_t>(a)]->Reinitialize(teams[static_cast<std::size_t>(n - 1 - a)]);
        // Zero passes this test too, so the first refilled entry is followed by a wait.
        if (a % kEntriesPerFrame == 0) co_await platform::routines::NextFrame();
    }
    for (int k = reused; k < n; ++k) {
        try {
            // Stored before the wait below, so a fill stopped there leaves no spawned entry
            // outside _items and the next fill can reuse it.
            _items.push_back(_pool->Spawn(teams[static_cast<std::size_t>(n - 1 - k)]));
        } catch (const std::exception& error) {
            core::LogSystem::Debug(std::string("[TeamList] TeamItem spawn error: ") + error.what());
        }
        if (k % kEntriesPerFrame == 0) co_await platform::routines::NextFrame();
    }
    // Ensures the handle is cleared in a later frame than the start, after Fill has stored it,
    // even when there were no clans to show.
    co_await platform::routines::NextFrame();
    _routine = {};
}

void TeamsList::StopFill() {
    if (_routine.IsEmpty()) return;
    if (_asyncManager != nullptr) _asyncManager->StopRoutine(_routine);
    // An empty handle marks that no fill is running, and the next StopFill then returns at once.
    _routine = {};
}

void TeamsList::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Ends the fill first, then lets _alive expire so that a pending answer returns without
    // touching the list.
    StopFill();
    _alive.reset();
}

}  // namespace ui
