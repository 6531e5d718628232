/*
 * Shows one clan in either of two panels: the player's own clan with a leave button, or another
 * clan with a join button and its member list. OnShowBegin takes the clan from the arguments and
 * SetWindowState fills the matching panel; for another clan it also starts SpawnRoutine, which
 * adds pooled rows one at a time behind a loading bar. Join and leave requests are answered later,
 * when the window may be closed, reopened or destroyed. Their callbacks therefore hold an
 * ObjectRef and compare _showSerial before closing the window. Rows must go back to the pool
 * whenever the list ends.
 */
#include "ui/menu/clans/ClanInfoWindow.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "online/community/ClansManager.h"
#include "online/community/ProfileManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Waits.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/ScrollRect.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/leaderboard/LeaderboardLabels.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/social/SetNameWindow.h"
#include "ui/windows/standins/MainMenuWindow.h"

#include <algorithm>
#include <string>
#include <utility>

namespace ui {

namespace {

// The pause after each row spreads the spawning over time: 30 members take about 3 seconds.
constexpr float kClanInfoRowSeconds = 0.1f;

// Medals first, then level, then helps, all highest first; full ties keep the backend's order.
void SortClanInfoMembers(std::vector<online::UserDescription>& members) {
    std::stable_sort(members.begin(), members.end(), [](const online::UserDescription& a, const online::UserDescription& b) {
        // The comparisons are strict, as std::stable_sort requires; with >= two equal members
        // would each come before the other. Two members with 5 medals each are ordered by level,
        // so level 40 stands above level 38.
        if (a.medal_count != b.medal_count) return a.medal_count > b.medal_count;
        if (a.last_level != b.last_level) return a.last_level > b.last_level;
        return a.help_count > b.help_count;
    });
}

void SetClanInfoActive(const platform::engine::ObjectRef<platform::ui::RectTransform>& panel, bool active) {
    if (platform::ui::RectTransform* rect = panel.Get()) rect->gameObject().SetActive(active);
}

}  // namespace

void DescribeFields(platform::engine::FieldVisitor& fields, ClanInfoWindow::WindowStateSettings& settings) {
    fields.Field("State", settings.State);
    fields.Field("Transform", settings.Transform);
    fields.Field("TeamIcon", settings.TeamIcon);
    fields.Field("TeamName", settings.TeamName);
    fields.Field("TeamDescription", settings.TeamDescription);
    fields.Field("TeamMembersCount", settings.TeamMembersCount);
    fields.Field("TeamScore", settings.TeamScore);
    fields.Field("TeamLevel", settings.TeamLevel);
    fields.Field("TeamType", settings.TeamType);
    fields.Field("TeamMemberScrollRect", settings.TeamMemberScrollRect);
    fields.Field("LoadingBar", settings.LoadingBar);
    fields.Field("LoadingBarValue", settings.LoadingBarValue);
    fields.Field("Button", settings.Button);
}

// Checks that the references a panel needs are set. Both kinds share the labels and the button;
// beyond those, MyTeam needs the icon, and the other kind needs the scroll rect and both loading
// bar parts. Initialize picks entries by State alone, so the code that uses them still tests each
// reference.
bool ClanInfoWindow::WindowStateSettings::IsValid() const {
    const bool common = !Transform.IsEmpty() && !TeamName.IsEmpty() && !TeamDescription.IsEmpty() &&
                        !TeamMembersCount.IsEmpty() && !TeamScore.IsEmpty() && !TeamLevel.IsEmpty() &&
                        !TeamType.IsEmpty() && !Button.IsEmpty();
    if (!common) return false;
    if (State == WindowState::MyTeam) return !TeamIcon.IsEmpty();
    return !TeamMemberScrollRect.IsEmpty() && !LoadingBar.IsEmpty() && !LoadingBarValue.IsEmpty();
}

bool ClanInfoWindow::IsWindowStateSettingsValid(const std::vector<WindowStateSettings>* settings) {
    // The empty check is needed because std::all_of returns true for an empty list.
    return settings != nullptr && !settings->empty() &&
           std::all_of(settings->begin(), settings->end(), [](const WindowStateSettings& s) { return s.IsValid(); });
}

void ClanInfoWindow::Construct(MenuWindowManager& menuWindowManager, online::ClansManager* clansManager,
                               app::AsyncManager* asyncManager, online::ProfileManager* profileManager,
                               MainMenuListItem::Pool* pool) {
    _menu = &menuWindowManager;
    _clansManager = clansManager;
    _asyncManager = asyncManager;
    _profileManager = profileManager;
    _pool = pool;
    // Registration comes last, so the manager gets a window whose fields are already set.
    menuWindowManager.RegisterWindow(*this);
}

void ClanInfoWindow::Initialize() {
    BaseWindow::Initialize();
    // Returns the first entry for a state, so a later duplicate has no effect. The pointer leads
    // into _windowStateSettings, which must not grow or be reassigned after this, or both stored
    // pointers would dangle.
    auto first = [this](WindowState state) -> const WindowStateSettings* {
        for (const WindowStateSettings& settings : _windowStateSettings) {
            if (settings.State == state) return &settings;
        }
        return nullptr;
    };
    _myTeamSettings = first(WindowState::MyTeam);
    _otherTeamSettings = first(WindowState::OtherTeam);
    // The panels are used both or not at all. Clearing the two pointers together makes the null
    // checks in the other methods turn them into no-ops when one entry is absent.
    if (_myTeamSettings == nullptr || _otherTeamSettings == nullptr) {
        _myTeamSettings = nullptr;
        _otherTeamSettings = nullptr;
        core::LogSystem::Error("[ClanInfoWindow] No state settings");
        return;
    }
    if (UIButton2022* leave = _myTeamSettings->Button.Get()) _clicks.push_back(leave->onClick().Add([this] { OnLeaveClick(); }));
    if (UIButton2022* join = _otherTeamSettings->Button.Get()) _clicks.push_back(join->onClick().Add([this] { OnJoinClick(); }));
    // Only the other team's panel lists members, so the loading bar takes its parts from there.
    _loadingBar.Transform = _otherTeamSettings->LoadingBar;
    _loadingBar.Percent = _otherTeamSettings->LoadingBarValue;
    _loadingBar.Lower();
    _loadingBarDefaultLocalPosition = _loadingBar.DefaultLocalPosition;
}

void ClanInfoWindow::Dispose() {
    BaseWindow::Dispose();
    // Dropping the tokens comes with dropping the click callbacks, which hold a bare this.
    _clicks.clear();
    DespawnAllListElements();
}

void ClanInfoWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    // Each show gets its own number, so a late answer can tell whether it still belongs to what is
    // on screen. A join sent during show 3 and answered during show 4 does not close show 4.
    ++_showSerial;
    DespawnAllListElements();
    _params.reset();
    // An empty argument list leaves _params unset, and then the join and leave clicks do nothing.
    // An argument of another type makes std::any_cast throw std::bad_any_cast.
    if (!args.empty() && args.front().has_value()) _params = std::any_cast<WindowParams>(args.front());
    if (_params && _myTeamSettings != nullptr && _otherTeamSettings != nullptr) {
        // Any role in the clan, whatever its rank, makes it the player's own.
        const bool mine = _params->Description.team_role != online::EClanRole::NONE;
        for (const WindowStateSettings* settings : {_myTeamSettings, _otherTeamSettings}) {
            // A join still pending from an earlier show will not enable its button again, since
            // its callback sees a different serial. Both buttons are therefore reset at each show.
            if (UIButton2022* button = settings->Button.Get()) button->SetInteractable(true);
        }
        SetWindowState(mine, _params->Description, true);
    }
    // The main menu is hidden only if it was showing, and the flag makes OnHideBegin bring it back
    // in just that case.
    if (_menu != nullptr && _menu->IsShowingWindow<MainMenuWindow>()) {
        _isMainMenuVisibleOnShow = true;
        _menu->Hide<MainMenuWindow>();
    }
}

void ClanInfoWindow::OnHideBegin() {
    BaseWindow::OnHideBegin();
    if (!_isMainMenuVisibleOnShow) return;
    // Lowered so that a later hide does not bring up a main menu which this window had not hidden.
    _isMainMenuVisibleOnShow = false;
    if (_menu != nullptr) _menu->Show<MainMenuWindow>({MainMenuWindow::WindowParams{1}});
}

void ClanInfoWindow::OnHideComplete() {
    // The rows stay in place while the window is hiding and return to the pool once it is hidden.
    DespawnAllListElements();
    BaseWindow::OnHideComplete();
}

std::int32_t ClanInfoWindow::MaxMemberCount() const {
    return _clansManager != nullptr ? _clansManager->GetMaxMemberCount() : kDefaultMaxMemberCount;
}

void ClanInfoWindow::SetWindowState(bool isMyTeam, const online::TeamDescription& team, bool spawnMembers) {
    if (_myTeamSettings == nullptr || _otherTeamSettings == nullptr) return;
    // Both panels go off first and the chosen one comes on at the very end, so it appears with its
    // texts already filled in.
    SetClanInfoActive(_myTeamSettings->Transform, false);
    SetClanInfoActive(_otherTeamSettings->Transform, false);
    _currentState = isMyTeam ? WindowState::MyTeam : WindowState::OtherTeam;
    const WindowStateSettings& settings = isMyTeam ? *_myTeamSettings : *_otherTeamSettings;
    leaderboard::SetPlainLabel(settings.TeamName.Get(), team.name);
    leaderboard::SetPlainLabel(settings.TeamDescription.Get(), team.description);
    leaderboard::SetLabel(settings.TeamMembersCount.Get(),
                          std::to_string(team.member_count) + "/" + std::to_string(MaxMemberCount()));
    leaderboard::SetNumber(settings.TeamScore.Get(), team.score);
    leaderboard::SetNumber(settings.TeamLevel.Get(), team.min_level);
    const char* typeKey =
        team.is_open ? "ui.window.main_menu.teams.type.value.opened" : "ui.window.main_menu.teams.type.value.closed";
    leaderboard::SetLabel(settings.TeamType.Get(), _localizationSystem != nullptr ? _localizationSystem->_(typeKey) : typeKey);
    // Rows from an earlier list are not removed here; OnShowBegin returns them to the pool before
    // it calls this.
    if (!isMyTeam && spawnMembers) {
        _loadingBar.Rest();
        platform::ui::ScrollRect* scroll = settings.TeamMemberScrollRect.Get();
        platform::ui::RectTransform* content = scroll != nullptr ? scroll->content() : nullptr;
        if (content != nullptr) content->SetAnchoredPosition({0.0f, 0.0f});
        // A routine still running would go on adding its own members to the same list as the new
        // one.
        StopSpawning();
        // SpawnRoutine uses _pool without a check, so this test has to stay ahead of it.
        if (app::AsyncManager* runner = _asyncManager.Get(); runner != nullptr && _pool != nullptr) {
            _spawnRoutine = runner->StartRoutine(SpawnRoutine(content != nullptr ? &content->transform() : nullptr, team.members));
        }
    }
    SetClanInfoActive(settings.Transform, true);
}

// The members are taken by value because the coroutine outlives the call: its frame keeps its own
// copy, which it can also sort in place.
platform::routines::Routine ClanInfoWindow::SpawnRoutine(platform::engine::Transform* parent,
                                                         std::vector<online::UserDescription> members) {
    // The window and the content can both be destroyed during a wait, so they are held as
    // ObjectRefs. After each co_await the window is checked before any member is touched.
    platform::engine::ObjectRef<ClanInfoWindow> self(this);
    platform::engine::ObjectRef<platform::engine::SceneObject> content(parent != nullptr ? &parent->gameObject() : nullptr);
    _loadingBar.SlideIn();
    SortClanInfoMembers(members);
    const std::string me = _profileManager != nullptr ? _profileManager->GetUser().id : std::string();
    const int count = static_cast<int>(members.size());
    for (int i = 0; i < count; ++i) {
        const online::UserDescription& member = members[static_cast<std::size_t>(i)];
        platform::engine::Transform* under = content.Get() != nullptr ? &content.Get()->transform() : nullptr;
        // The row's place is its index in the sorted list plus one, so the first member gets 1.
        // The last argument marks the player's own row.
        MainMenuListItem* row = _pool->Spawn(under, MainMenuListItem::ItemType::PlayerCommon, i + 1, member.id == me);
        row->SetPlayerName(member.name);
        row->SetPlayerRole(member.team_role);
        row->SetPlayerHelpCount(member.help_count);
        row->SetPlayerCupCount(member.medal_count);
        row->SetPlayerLevel(member.last_level);
        row->IsButtonAvailable(false);
        // A pooled row may still carry listeners from its previous use.
        row->OnItemButtonClick().Clear();
        // Recorded before the wait, so that a routine stopped during it leaves no row outside
        // _listItems, where ReturnAll would miss it.
        _listItems.Add(row);
        _loadingBar.ShowPercent(i, count);
        co_await platform::routines::WaitForSeconds(kClanInfoRowSeconds);
        if (self.Get() == nullptr) co_return;
    }
    co_await platform::routines::NextFrame();
    if (self.Get() == nullptr) co_return;
    _loadingBar.SlideOut();
    // Forgets the finished routine, so StopSpawning does not try to stop it later.
    _spawnRoutine = {};
}

void ClanInfoWindow::StopSpawning() {
    if (app::AsyncManager* runner = _asyncManager.Get(); runner != nullptr && !_spawnRoutine.IsEmpty()) {
        runner->StopRoutine(_spawnRoutine);
    }
    // The handle is cleared even when the runner is already gone.
    _spawnRoutine = {};
}

void ClanInfoWindow::DespawnAllListElements() {
    // Spawning stops before the rows are returned; otherwise the routine would add another row to
    // the emptied list.
    StopSpawning();
    _listItems.ReturnAll(_pool);
}

void ClanInfoWindow::Toast(const char* key) {
    if (_windowManager != nullptr) _windowManager->Show<FastMessageWindow>({std::string(key)});
}

void ClanInfoWindow::CloseIfSameShow(std::uint64_t show) {
    // Closes the window only if it is still in the show that sent the request.
    if (show != _showSerial || !IsShowing() || _menu == nullptr) return;
    _menu->Hide(*this);
}

void ClanInfoWindow::OnJoinClick() {
    if (_otherTeamSettings == nullptr || !_params) return;
    UIButton2022* button = _otherTeamSettings->Button.Get();
    // Disabled before the checks, so every way out of this method has to lead to enabling it
    // again.
    if (button != nullptr) button->SetInteractable(false);
    const online::TeamDescription& team = _params->Description;
    const std::int32_t max = MaxMemberCount();
    const save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // The stored level is one below the number compared with min_level: a stored 19 counts as 20
    // and meets a minimum of 20. Without a profile the number is 1.
    const std::int32_t levelNumber = (profile != nullptr ? profile->GetCurrentLevel() : 0) + 1;
    const char* refusal = nullptr;
    // Either count can refuse: with a maximum of 50, a member_count of 49 and a list of 50 members
    // still means full. Only the first matching reason is shown.
    if (team.member_count >= max || static_cast<std::int64_t>(team.members.size()) >= max) {
        refusal = "ui.common.error.team_is_full";
    } else if (_clansManager != nullptr && _clansManager->IsTeam()) {
        refusal = "ui.common.error.team_error";
    } else if (levelNumber < team.min_level) {
        refusal = "ui.common.error.team_level_error";
    }
    if (refusal != nullptr) {
        Toast(refusal);
        if (button != nullptr) button->SetInteractable(true);
        return;
    }
    // The button comes back when the request has been answered, not before:
    // a second press would send a second join or request.
    platform::engine::ObjectRef<ClanInfoWindow> self(this);
    const std::uint64_t show = _showSerial;
    // Does nothing once another show has begun, because OnShowBegin has already enabled the
    // buttons for it.
    auto enable = [self, show] {
        ClanInfoWindow* window = self.Get();
        if (window == nullptr || window->_showSerial != show || window->_otherTeamSettings == nullptr) return;
        if (UIButton2022* join = window->_otherTeamSettings->Button.Get()) join->SetInteractable(true);
    };
    // A player without a custom name is asked for one first, and the join continues from that
    // window's CloseAction. Its bool argument is not used.
    if (_profileManager == nullptr || _profileManager->IsCustomName()) {
        JoinTeam().Finally(enable);
        return;
    }
    SetNameWindow::WindowParams name;
    name.CloseAction = [self, enable](bool) {
        if (ClanInfoWindow* window = self.Get()) window->JoinTeam().Finally(enable);
    };
    if (_menu != nullptr) _menu->Show<SetNameWindow>({name});
}

// Joins an open clan or sends a request to a closed one. The promise is also resolved when there
// is nothing to send, so the caller's Finally runs and the button comes back.
platform::promise::Promise<void> ClanInfoWindow::JoinTeam() {
    if (!_params) return platform::promise::Promise<void>::Resolved();
    // Copied because _params can be reset by a new show.
    const online::TeamDescription team = _params->Description;
    if (_clansManager == nullptr) {
        Toast("ui.common.error.unknown");
        return platform::promise::Promise<void>::Resolved();
    }
    platform::engine::ObjectRef<ClanInfoWindow> self(this);
    const std::uint64_t show = _showSerial;
    // Shared by both kinds of request. As the Catch handler it uses up the error, so the caller's
    // Finally follows a handled failure.
    auto failed = [self, show](std::exception_ptr) {
        if (ClanInfoWindow* window = self.Get()) {
            window->CloseIfSameShow(show);
            window->Toast("ui.common.error.unknown");
        }
    };
    if (team.is_open) {
        return _clansManager->JoinTeam(team.id)
            .Then([self, show](const online::TeamDescription& joined) {
                ClanInfoWindow* window = self.Get();
                if (window == nullptr) return;
                // Closing depends on the show, but the analytics event and the toast do not: the
                // join has happened even if the player has moved on to another clan.
                window->CloseIfSameShow(show);
                if (window->_gameAnalyticsGroup != nullptr) window->_gameAnalyticsGroup->JoinTeam(joined.name, joined.id);
                window->Toast("ui.window.main_menu.teams.joined");
            })
            .Catch(failed);
    }
    // A request does not make the player a member yet, so no join event is sent to analytics.
    return _clansManager->JoinTeamRequest(team)
        .Then([self, show] {
            ClanInfoWindow* window = self.Get();
            if (window == nullptr) return;
            window->CloseIfSameShow(show);
            window->Toast("ui.window.main_menu.teams.requested");
        })
        .Catch(failed);
}

void ClanInfoWindow::OnLeaveClick() {
    if (_myTeamSettings == nullptr || !_params) return;
    UIButton2022* button = _myTeamSettings->Button.Get();
    if (button != nullptr) button->SetInteractable(false);
    platform::engine::ObjectRef<ClanInfoWindow> self(this);
    auto enable = [self] {
        ClanInfoWindow* window = self.Get();
        if (window == nullptr || window->_myTeamSettings == nullptr) return;
        if (UIButton2022* leave = window->_myTeamSettings->Button.Get()) leave->SetInteractable(true);
    };
    if (_clansManager == nullptr) {
        // No request will follow to enable the button, so it is done here.
        enable();
        return;
    }
    const std::uint64_t show = _showSerial;
    // The analytics event needs the clan's name and id after the answer, when _params may already
    // describe another clan.
    const online::TeamDescription team = _params->Description;
    _clansManager->LeaveTeam()
        .Then([self, show, team] {
            ClanInfoWindow* window = self.Get();
            if (window == nullptr) return;
            window->CloseIfSameShow(show);
            if (window->_gameAnalyticsGroup != nullptr) window->_gameAnalyticsGroup->LeaveTeam(team.name, team.id);
        })
        .Catch([self, show](std::exception_ptr) {
            if (ClanInfoWindow* window = self.Get()) window->CloseIfSameShow(show);
        })
        .Finally(enable);
}

void ClanInfoWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_windowStateSettings", _windowStateSettings);
}

}  // namespace ui
