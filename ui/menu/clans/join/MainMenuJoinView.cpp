/*
 * Shows clans either from the language list or from a name search, as pooled rows that appear one
 * after another. A load or search clears the rows on show, takes a new request number and asks the
 * clan service; an answer whose number is still current passes through SpawnTeamsCommon to the
 * SpawnTeams coroutine. Both pages share one row list, one routine handle and one request counter,
 * so starting either empties the other. Construct must run before a load, because the clan service
 * is used without a null check.
 */
#include "ui/menu/clans/join/MainMenuJoinView.h"

#include "app/async/AsyncManager.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumExtensions.h"
#include "fx/audio/AudioSignals.h"
#include "online/community/ClansManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/promise/ErrorText.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/ScrollRect.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/clans/rows/ClanListLayout.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/menu/clans/ClanInfoWindow.h"

#include <exception>
#include <utility>

namespace ui {

using online::TeamDescription;

// The services are held as plain pointers, so they must outlive the view. A null log system makes
// LoadTeams log through the static call, and a null localization system makes LanguageCode return
// an empty string.
void MainMenuJoinView::Construct(platform::signals::SignalBus& signalBus, core::LogSystem* logSystem,
                                 app::AsyncManager& asyncManager, online::ClansManager& clansManager,
                                 WindowManager& windowManager, MenuWindowManager& menuWindowManager,
                                 app::LocalizationSystem* localizationSystem, MainMenuListItem::Pool& pool) {
    _signalBus = &signalBus;
    _logSystem = logSystem;
    _asyncManager = &asyncManager;
    _clansManager = &clansManager;
    _windowManager = &windowManager;
    _menuWindowManager = &menuWindowManager;
    _localizationSystem = localizationSystem;
    _pool = &pool;
    _loadingBarTeams.Lower();
    _loadingBarSearch.Lower();
}

void MainMenuJoinView::Initialize() {
    if (UIButton2022* searchView = _searchViewButton.Get()) {
        _searchViewClick = searchView->onClick().Add([this] { ToggleTeamsSearchContent(true); });
    }
    if (UIButton2022* search = _searchButton.Get()) _searchClick = search->onClick().Add([this] { OnSearchTeams(); });
}

// The flag is set first, so the second call from OnDestroy returns at once and later loads and
// searches are refused.
void MainMenuJoinView::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _searchViewClick.Reset();
    _searchClick.Reset();
    ClearState();
    _alive.reset();  // answers still on their way find the view gone
}

std::string MainMenuJoinView::LanguageCode() const {
    if (_localizationSystem == nullptr) return {};
    return std::string(core::EnumExtensions::ToPelcorString(_localizationSystem->CurrentLocalization()));
}

void MainMenuJoinView::LoadTeams() {
    if (_disposed) return;
    ClearState();
    const std::uint64_t request = NextRequest();
    std::weak_ptr<bool> alive = _alive;
    // The weak pointer is tested first, so that _request is not read through a dead view. On a
    // fresh view ClearState makes the number 1 and NextRequest makes it 2; this answer then counts
    // only while _request is still 2.
    auto current = [this, alive, request] { return !alive.expired() && request == _request; };
    _clansManager->GetTeamsOnLanguage(LanguageCode())
        .Then([this, current](std::vector<TeamDescription> teams) {
            if (!current()) return;
            platform::ui::ScrollRect* scroll = _teamsScroll.Get();
            SpawnTeamsCommon(scroll != nullptr ? scroll->content() : nullptr, std::move(teams), &_loadingBarTeams);
        })
        .Catch([this, alive](std::exception_ptr error) {
            const std::string line = "[MainMenuJoinView] Can't load teams: " + platform::promise::ErrorText(error);
            // An error is logged even when a later request has replaced this one. The member log
            // is read only while the view lives; the static call needs no view.
            if (!alive.expired() && _logSystem != nullptr) {
                _logSystem->LogDebug(line);
            } else {
                core::LogSystem::Debug(line);
            }
        });
}

void MainMenuJoinView::ToggleTeamsSearchContent(bool isSearch) {
    if (platform::engine::SceneObject* search = _searchContent.Get()) search->SetActive(isSearch);
    if (platform::engine::SceneObject* teams = _teamsContent.Get()) teams->SetActive(!isSearch);
}

void MainMenuJoinView::OnSearchTeams() {
    if (_disposed) return;
    ClearState();
    const std::uint64_t request = NextRequest();
    std::weak_ptr<bool> alive = _alive;
    auto current = [this, alive, request] { return !alive.expired() && request == _request; };
    const platform::ui::InputField* input = _searchInput.Get();
    // The text is the search's data: the clan service sends it as a literal pattern.
    _clansManager->GetTeamsOnName(input != nullptr ? input->text() : std::string(), LanguageCode())
        .Then([this, current](std::vector<TeamDescription> teams) {
            if (!current()) return;
            // Finding no clan is an ordinary answer, not an error: the player gets a message, and
            // no fill starts.
            if (teams.empty()) {
                if (_windowManager != nullptr) {
                    _windowManager->Show<FastMessageWindow>({std::string("ui.common.error.team_not_found")});
                }
                return;
            }
            platform::ui::ScrollRect* scroll = _searchScroll.Get();
            SpawnTeamsCommon(scroll != nullptr ? scroll->content() : nullptr, std::move(teams), &_loadingBarSearch);
        })
        .Catch([](std::exception_ptr error) {
            // This handler captures nothing, so it can run after the view is gone.
            core::LogSystem::Debug("[MainMenuJoinView] Can't search teams: " + platform::promise::ErrorText(error));
        });
}

// Both steps are needed for the list to stay empty: the new number turns away late answers that
// would start a fill, and ReturnItems ends the fill already running.
void MainMenuJoinView::ClearState() {
    NextRequest();
    ReturnItems();
}

void MainMenuJoinView::ReturnItems() {
    // The fill stops before its rows go back; otherwise its next step would add a row to the list
    // just emptied.
    StopSpawn();
    _listItems.ReturnAll(_pool);
}

void MainMenuJoinView::SpawnTeamsCommon(platform::ui::RectTransform* content, std::vector<TeamDescription> teams,
                                        LoadingBarSettings* loadingBar) {
    if (_disposed || _asyncManager == nullptr) return;
    // A newer list takes the place of one still filling.
    if (!_spawnRoutine.IsEmpty()) ReturnItems();
    if (LoadingBarSettings::IsLoadingBarSettingsValid(loadingBar)) loadingBar->Rest();
    // The content travels as an ObjectRef because the routine looks it up again for each row, and
    // the object may have been destroyed during a wait.
    _spawnRoutine = _asyncManager->StartRoutine(
        SpawnTeams(platform::engine::ObjectRef<platform::ui::RectTransform>(content), std::move(teams), loadingBar));
}

platform::routines::Routine MainMenuJoinView::SpawnTeams(platform::engine::ObjectRef<platform::ui::RectTransform> content,
                                                         std::vector<TeamDescription> teams,
                                                         LoadingBarSettings* loadingBar) {
    const bool bar = LoadingBarSettings::IsLoadingBarSettingsValid(loadingBar);
    if (bar) loadingBar->SlideIn();
    for (platform::ui::ScrollRect* scroll : {_teamsScroll.Get(), _searchScroll.Get()}) {
        if (scroll != nullptr) scroll->SetVerticalNormalizedPosition(1.0f);
    }
    const int count = static_cast<int>(teams.size());
    for (int i = 0; i < count; ++i) {
        platform::ui::RectTransform* parent = content.Get();
        if (parent == nullptr) break;
        const TeamDescription& team = teams[static_cast<std::size_t>(i)];
        MainMenuListItem* item = _pool->Spawn(&parent->transform(), MainMenuListItem::ItemType::TeamCommon, i + 1, false);
        item->SetTeamDescription(team);
        item->SetTeamName(team.name);
        item->SetTeamMembersCount(team.member_count);
        // A pooled row may still carry the handler of an earlier use, which would open that clan
        // too.
        item->OnItemButtonClick().Clear();
        // The name refers to an element of this routine's vector, which is gone once the routine
        // ends. The capture copies the record, so the row can still be pressed afterwards.
        item->OnItemButtonClick().Add([this, team] { OpenClanInfo(team); }).Release();
        _listItems.Add(item);
        // The index counts from zero: for 4 clans the bar is given 0 to 3 of 4, while the rows are
        // numbered 1 to 4.
        if (bar) loadingBar->ShowPercent(i, count);
        RefreshLayout(parent);
        co_await platform::routines::WaitForSeconds(kRowSeconds);
    }
    // An empty list also waits a frame here. Without it, a runner that takes the first step inside
    // StartRoutine would finish before the caller stores the handle, and IsSpawning would stay
    // true.
    co_await platform::routines::NextFrame();
    _spawnRoutine = {};
    if (bar) loadingBar->SlideOut();
}

void MainMenuJoinView::StopSpawn() {
    if (_spawnRoutine.IsEmpty()) return;
    if (_asyncManager != nullptr) _asyncManager->StopRoutine(_spawnRoutine);
    _spawnRoutine = {};
}

void MainMenuJoinView::OpenClanInfo(const TeamDescription& team) {
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::BonusClick});
    if (_menuWindowManager != nullptr) _menuWindowManager->Show<ClanInfoWindow>({ClanInfoWindow::WindowParams{team}});
}

void MainMenuJoinView::RefreshLayout(platform::ui::RectTransform* rect) { ClanListLayout::RefreshLayout(rect); }

// The names are separate strings, so renaming a member does not change what the visitor is given.
// Injected services and running state are left out.
void MainMenuJoinView::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_teamsContent", _teamsContent);
    fields.Field("_teamsScroll", _teamsScroll);
    fields.Field("_searchViewButton", _searchViewButton);
    fields.Field("_loadingBarTeams", _loadingBarTeams);
    fields.Field("_searchContent", _searchContent);
    fields.Field("_searchScroll", _searchScroll);
    fields.Field("_searchInput", _searchInput);
    fields.Field("_searchButton", _searchButton);
    fields.Field("_loadingBarSearch", _loadingBarSearch);
}

}  // namespace ui
