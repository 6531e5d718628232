/*
 * Fills the clan window's member page with one pooled row per member, spread over time by a
 * coroutine on the shared runner. LoadMembers clears the page, writes the count and hands a copy
 * of the team to the routine, which sorts it and spawns the rows. The handle of the running
 * routine is the shared state: it tells whether a fill is in progress and lets a new load or a
 * clear stop it. Each row's tap handler leads to the one bubble that the view owns a reference to.
 * The routine and the handlers check that the view still exists before they use it.
 */
#include "ui/menu/clans/team/MainMenuTeamView.h"

#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "online/community/ClansManager.h"
#include "online/community/ProfileManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Waits.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/ScrollRect.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/clans/ClanInfoWindow.h"
#include "ui/menu/clans/rows/ClanListLayout.h"
#include "ui/menu/clans/team/MainMenuTeamMemberBubble.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

#include <algorithm>
#include <string>
#include <utility>

namespace ui {

namespace {

// Sets the pace of the fill: 30 members take about 3 seconds.
constexpr float kTeamRowSeconds = 0.1f;

// Progress first: level, then medals, then helps, all highest first; full ties keep the backend's order.
void SortTeamMembers(std::vector<online::UserDescription>& members) {
    std::stable_sort(members.begin(), members.end(), [](const online::UserDescription& a, const online::UserDescription& b) {
        // Each later key counts only when the earlier ones are equal, so level 50 with 3 medals
        // comes before level 40 with 10. The strict comparisons make equal members compare false
        // both ways, as the sort requires.
        if (a.last_level != b.last_level) return a.last_level > b.last_level;
        if (a.medal_count != b.medal_count) return a.medal_count > b.medal_count;
        return a.help_count > b.help_count;
    });
}

}  // namespace

void MainMenuTeamView::Construct(platform::signals::SignalBus& signalBus, core::LogSystem* logSystem,
                                 app::AsyncManager& asyncManager, online::ClansManager* clansManager,
                                 WindowManager& windowManager, MenuWindowManager* menuWindowManager,
                                 core::ILocalizationSystem* localizationSystem, online::ProfileManager* profileManager,
                                 MainMenuListItem::Pool& pool) {
    _signalBus = &signalBus;
    _logSystem = logSystem;
    _asyncManager = &asyncManager;
    _clansManager = clansManager;
    _windowManager = &windowManager;
    _menuWindowManager = menuWindowManager;
    _localizationSystem = localizationSystem;
    _profileManager = profileManager;
    _pool = &pool;
    _loadingBar.Lower();
}

void MainMenuTeamView::Initialize() {
    if (UIButton2022* info = _teamInfoButton.Get()) _infoClick = info->onClick().Add([this] { OnTeamInfoClick(); });
}

void MainMenuTeamView::Dispose() {
    _infoClick.Reset();
    ClearState();
}

void MainMenuTeamView::StopSpawning() {
    // The runner is held weakly and may already be gone at teardown; the handle is emptied either
    // way, so IsSpawning turns false.
    if (app::AsyncManager* runner = _asyncManager.Get(); runner != nullptr && !_spawnRoutine.IsEmpty()) {
        runner->StopRoutine(_spawnRoutine);
    }
    _spawnRoutine = {};
}

void MainMenuTeamView::ClearState() {
    // The fill is stopped before the rows go back, or it would go on adding rows to the emptied
    // list.
    StopSpawning();
    _listItems.ReturnAll(_pool);
}

void MainMenuTeamView::LoadMembers() {
    // Clears before the clan is checked, so a player who has left the clan doesn't keep seeing the
    // old members.
    ClearState();
    if (_clansManager == nullptr || !_clansManager->IsTeam()) return;
    const online::TeamDescription& team = *_clansManager->GetTeam();
    if (platform::ui::Text* count = _teamMembersCount.Get()) {
        // A clan of 12 with room for 50 reads "12/50".
        count->SetText(std::to_string(team.member_count) + "/" + std::to_string(_clansManager->GetMaxMemberCount()));
    }
    platform::ui::ScrollRect* scroll = _teamMembersScroll.Get();
    // A missing scroll or content gives a null parent, which SpawnRoutine accepts; its rows are
    // then spawned without one and the layout rebuild is skipped.
    platform::engine::Transform* content =
        scroll != nullptr && scroll->content() != nullptr ? &scroll->content()->transform() : nullptr;
    SpawnTeamMembers(content, team);
}

void MainMenuTeamView::SpawnTeamMembers(platform::engine::Transform* parent, const online::TeamDescription& team) {
    _loadingBar.Rest();
    // This method is public and can be called without LoadMembers, so it ends a running fill
    // itself; otherwise the new handle would replace the old one and leave that fill with no way
    // to stop it.
    StopSpawning();
    app::AsyncManager* runner = _asyncManager.Get();
    if (runner == nullptr || _pool == nullptr) return;
    _spawnRoutine = runner->StartRoutine(SpawnRoutine(parent, team));
}

// The team is taken by value because the routine runs on after its caller has returned, when a
// reference to the clans manager's record could have gone stale.
platform::routines::Routine MainMenuTeamView::SpawnRoutine(platform::engine::Transform* parent,
                                                           online::TeamDescription team) {
    platform::engine::ObjectRef<MainMenuTeamView> self(this);
    // The content object can be destroyed between two rows, so it is looked up again through this
    // reference on each pass.
    platform::engine::ObjectRef<platform::engine::SceneObject> content(parent != nullptr ? &parent->gameObject() : nullptr);
    _loadingBar.SlideIn();
    std::vector<online::UserDescription> members = std::move(team.members);
    SortTeamMembers(members);
    if (platform::ui::ScrollRect* scroll = _teamMembersScroll.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    const std::string me = _profileManager != nullptr ? _profileManager->GetUser().id : std::string();
    const int count = static_cast<int>(members.size());
    for (int i = 0; i < count; ++i) {
        const online::UserDescription& member = members[static_cast<std::size_t>(i)];
        platform::engine::Transform* under = content.Get() != nullptr ? &content.Get()->transform() : nullptr;
        // Ranks count from 1 in the sorted order, and the last argument marks the player's own
        // row.
        MainMenuListItem* row = _pool->Spawn(under, MainMenuListItem::ItemType::PlayerCommon, i + 1, member.id == me);
        row->SetPlayerName(member.name);
        row->SetPlayerRole(member.team_role);
        row->SetPlayerHelpCount(member.help_count);
        row->SetPlayerCupCount(member.medal_count);
        row->SetPlayerLevel(member.last_level);
        platform::engine::ObjectRef<MainMenuListItem> rowRef(row);
        // A pooled row may have served another member before, so old listeners are removed before
        // the new one is added.
        row->OnItemButtonClick().Clear();
        // The handler copies the member, since the list it comes from lives only as long as the
        // routine. No token is kept for the listener, so it stays until the row's list is cleared.
        row->OnItemButtonClick()
            .Add([self, rowRef, member] {
                MainMenuTeamView* view = self.Get();
                MainMenuListItem* tapped = rowRef.Get();
                MainMenuTeamMemberBubble* bubble = view != nullptr ? view->_teamMemberBubble.Get() : nullptr;
                if (bubble == nullptr || tapped == nullptr) return;
                // Hide drops the previous member first; Show then ends the fade that Hide began
                // and opens the bubble at the new row.
                if (bubble->IsShowing()) bubble->Hide();
                bubble->Show(member, tapped->ButtonPosition());
            })
            .Release();
        _listItems.Add(row);
        _loadingBar.ShowPercent(i, count);
        if (content.Get() != nullptr) RefreshLayout(content.Get()->GetComponent<platform::ui::RectTransform>());
        co_await platform::routines::WaitForSeconds(kTeamRowSeconds);
        // The view may have been destroyed during the wait, so it is checked before anything else
        // touches a member.
        if (self.Get() == nullptr) co_return;
    }
    // A clan without members skips the loop, and this wait then ensures that SpawnTeamMembers has
    // stored the handle before it is emptied below.
    co_await platform::routines::NextFrame();
    if (self.Get() == nullptr) co_return;
    _loadingBar.SlideOut();
    // Marks the fill as finished, so IsSpawning is false and a later clear doesn't try to stop a
    // routine that has ended.
    _spawnRoutine = {};
}

void MainMenuTeamView::OnTeamInfoClick() {
    if (_clansManager == nullptr || !_clansManager->IsTeam() || _menuWindowManager == nullptr) return;
    _menuWindowManager->Show<ClanInfoWindow>({ClanInfoWindow::WindowParams{*_clansManager->GetTeam()}});
}

void MainMenuTeamView::RefreshLayout(platform::ui::RectTransform* rect) { ClanListLayout::RefreshLayout(rect); }

// The base class describes its fields first; the names here are the ones the visitor sees, so they
// are kept equal to the members.
void MainMenuTeamView::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_teamMembersScroll", _teamMembersScroll);
    fields.Field("_teamMembersCount", _teamMembersCount);
    fields.Field("_teamInfoButton", _teamInfoButton);
    fields.Field("_teamMemberBubble", _teamMemberBubble);
    fields.Field("_loadingBar", _loadingBar);
}

}  // namespace ui
