/*
 * Keeps the clan window's tabs and lists in step with whether the player has a clan. A show, a
 * main tab click and a team signal each read IsTeam anew and hand it to ToggleTeamsContent, which
 * stores it in _isPlayerAtTeam and sets the tab variants. Clicks then reset the contents and start
 * the load of the chosen view, while the end of a hide puts everything back. Construct has to
 * succeed first, because the later methods use both tab controllers without a null check; the
 * views, by contrast, may be absent and are then skipped.
 */
#include "ui/menu/clans/MainMenuWindow.h"

#include "online/backend/BackendManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/ClansManager.h"
#include "online/community/ClansSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/text/TextLocalization.h"
#include "ui/menu/clans/chat/ChatClock.h"
#include "ui/menu/clans/chat/MainMenuChatView.h"
#include "ui/menu/clans/join/MainMenuCreateView.h"
#include "ui/menu/clans/join/MainMenuJoinView.h"
#include "ui/menu/clans/leader/MainMenuLeaderView.h"
#include "ui/menu/clans/team/MainMenuTeamView.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/tabs/WindowTabsController.h"

#include <any>
#include <chrono>
#include <stdexcept>

namespace ui {

namespace {
// These are positions in the main strip, so they have to follow its tab order. The first two carry
// double names because each tab has a variant for either clan state.
constexpr int kChatOrCreateTab = 0;
constexpr int kTeamOrJoinTab = 1;
constexpr int kLeadersTab = 2;
// Positions in the sub strip, numbered on their own: 0 here and 0 above belong to different
// controllers.
constexpr int kTeamsBoardSubTab = 0;
constexpr int kPlayersBoardSubTab = 1;
// A clan mate counts as online this long after his last action.
constexpr std::chrono::minutes kOnlineWindow{10};
}  // namespace

void MainMenuWindow::Construct(MenuWindowManager& menuWindowManager, online::BackendManager* backendManager,
                               online::ClansManager* clansManager, online::INetworkTimeManager* networkTimeManager) {
    _backendManager = backendManager;
    _clansManager = clansManager;
    _networkTimeManager = networkTimeManager;
    menuWindowManager.RegisterWindow(*this);
    // Missing controllers stop the start-up here, so that Initialize and the handlers can
    // dereference them freely.
    if (_windowTabsController.Get() == nullptr || _windowSubTabsController.Get() == nullptr) {
        throw std::runtime_error("[MainMenuWindow] WindowTabsController missing!");
    }
}

void MainMenuWindow::Initialize() {
    BaseWindow::Initialize();
    // The strips start on their default tabs without a click.
    _windowTabsController->Initialize();
    _windowSubTabsController->Initialize();
    // Until the first show the window stands in its no-clan variant; OnShowBegin reads the real
    // state.
    ToggleTeamsContent(false);
    ResetContents();
    // The listeners are added after both strips have been initialised, so choosing the default
    // tabs cannot start a load.
    _listeners.push_back(_windowTabsController->onTabClick().Add([this] { OnMainTabClick(); }));
    _listeners.push_back(_windowSubTabsController->onTabClick().Add([this] { OnSubTabClick(); }));
    // The country is passed once, at initialisation, and nothing in this class passes it again. An
    // empty key means that no text takes the parameter.
    if (_textLocalization != nullptr && _backendManager != nullptr && !_leaderboardCountryLocalizationKey.empty()) {
        _textLocalization->AddDynamicParam(_leaderboardCountryLocalizationKey,
                                           _backendManager->AuthDescription.locationInfo.country);
    }
    _teamUpdated = _signalBus->Subscribe<online::TeamUpdatedSignal>(
        [this](const online::TeamUpdatedSignal& signal) { OnTeamUpdated(signal); });
}

// The callbacks capture this, so their tokens are given up together with the window.
void MainMenuWindow::Dispose() {
    BaseWindow::Dispose();
    _listeners.clear();
    _teamUpdated = {};
}

void MainMenuWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    if (!args.empty() && args[0].has_value()) {
        // The argument must hold exactly a WindowParams; another type makes any_cast throw
        // std::bad_any_cast.
        _windowTabsController->SetCurrentTab(std::any_cast<const WindowParams&>(args[0]).TabIndex);
    }
    // Needed even after a tab was selected above: a show without an argument runs no tab handler
    // and would keep the variants of an earlier state.
    ToggleTeamsContent(_clansManager != nullptr && _clansManager->IsTeam());
    if (auto* view = _createView.Get()) view->RefreshLayout();
}

void MainMenuWindow::OnShowComplete() {
    BaseWindow::OnShowComplete();
    // Relies on _isPlayerAtTeam as OnShowBegin or a later team signal left it: the first tab holds
    // the chat only for a player in a clan.
    if (_isPlayerAtTeam && _windowTabsController->CurrentTabIndex() == kChatOrCreateTab) {
        if (auto* view = _chatView.Get()) view->RefreshLayout();
    }
}

void MainMenuWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    _windowTabsController->SetDefaultTab();
    ResetContents();
    if (auto* view = _joinView.Get()) view->ClearState();
    if (auto* view = _teamView.Get()) view->ClearState();
    if (auto* view = _leaderView.Get()) view->ClearState();
}

void MainMenuWindow::ToggleTeamsContent(bool isAtTeam) {
    _isPlayerAtTeam = isAtTeam;
    // Variant 1 is the chat and the member list, variant 0 founding and the clan list. The
    // leaderboard tab is the same for both and is not touched.
    const int variant = isAtTeam ? 1 : 0;
    _windowTabsController->SetTabState(kChatOrCreateTab, variant);
    _windowTabsController->SetTabState(kTeamOrJoinTab, variant);
}

// Both click handlers call this before they start a load, so the reset never acts on the content
// of the new load.
void MainMenuWindow::ResetContents() {
    if (auto* view = _joinView.Get()) view->ToggleTeamsSearchContent(false);
    if (auto* view = _leaderView.Get()) view->ToggleLeaderBoardContent(false);
}

void MainMenuWindow::ReloadLeaderBoards() {
    auto* view = _leaderView.Get();
    if (view == nullptr) return;
    // The sub-tab decides even when the call comes from the main strip, so returning to the
    // leaderboards loads the board selected last.
    switch (_windowSubTabsController->CurrentTabIndex()) {
        case kPlayersBoardSubTab: view->LoadPlayers(); break;
        case kTeamsBoardSubTab: view->LoadTeams(); break;
        default: break;
    }
}

void MainMenuWindow::OnMainTabClick() {
    // Read once, so that the variant shown and the view loaded below agree within one click.
    const bool isAtTeam = _clansManager != nullptr && _clansManager->IsTeam();
    ToggleTeamsContent(isAtTeam);
    ResetContents();
    switch (_windowTabsController->CurrentTabIndex()) {
        case kLeadersTab: ReloadLeaderBoards(); break;
        case kTeamOrJoinTab:
            if (isAtTeam) {
                if (auto* view = _teamView.Get()) view->LoadMembers();
            } else if (auto* view = _joinView.Get()) {
                view->LoadTeams();
            }
            break;
        // Only the chat needs work here; without a clan the founding view is shown as it stands.
        case kChatOrCreateTab:
            if (isAtTeam) {
                if (auto* view = _chatView.Get()) view->RefreshLayout();
            }
            break;
        default: break;
    }
}

void MainMenuWindow::OnSubTabClick() {
    ResetContents();
    ReloadLeaderBoards();
}

void MainMenuWindow::OnTeamUpdated(const online::TeamUpdatedSignal&) {
    ToggleTeamsContent(_clansManager != nullptr && _clansManager->IsTeam());
    UpdateOnlineMembersCount();
}

void MainMenuWindow::UpdateOnlineMembersCount() {
    // Without a clan the text keeps its last value.
    if (_clansManager == nullptr || !_clansManager->GetTeam().has_value()) return;
    auto* text = _onlineMembersCount.Get();
    if (text == nullptr) return;
    const online::TeamDescription& team = *_clansManager->GetTeam();
    // The last activities are universal time: so is the clock they are read against.
    const auto now = chat::ChatNow(_networkTimeManager);
    int online = 0;
    for (const online::UserDescription& member : team.members) {
        // The limit is exclusive: a mate active 9 min 59 s ago counts, one at exactly 10 min does
        // not. A moment slightly ahead of the clock gives a negative age and counts as online.
        if (now - member.last_active_at < kOnlineWindow) ++online;
    }
    // The first number is counted from the member list, the second is the clan's own member_count,
    // so 3 recent mates in a clan of 20 read "3/20".
    text->SetText(std::to_string(online) + "/" + std::to_string(team.member_count));
}

void MainMenuWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_windowTabsController", _windowTabsController);
    fields.Field("_windowSubTabsController", _windowSubTabsController);
    fields.Field("_createView", _createView);
    fields.Field("_chatView", _chatView);
    fields.Field("_joinView", _joinView);
    fields.Field("_teamView", _teamView);
    fields.Field("_onlineMembersCount", _onlineMembersCount);
    fields.Field("_leaderView", _leaderView);
    fields.Field("_leaderboardCountryLocalizationKey", _leaderboardCountryLocalizationKey);
}

}  // namespace ui
