/*
 * Keeps one pooled row per member of the player's clan. Show and TeamUpdatedSignal both lead to
 * UpdateTeamInfo, which returns the old rows to the pool, reads the clan from the clans manager
 * and spawns new rows in sorted order. Construct must run before either, as it stores the pool and
 * makes the subscriptions that OnDestroy releases.
 */
#include "ui/menu/clanstab/MyTeamList.h"

#include "app/text/LocalizationChangedSignal.h"
#include "core/text/ILocalizationSystem.h"
#include "online/community/ClansManager.h"
#include "online/community/ClansSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/clans/ClanInfoWindow.h"
#include "ui/menu/leaderboard/LeaderboardLabels.h"
#include "ui/windows/managers/MenuWindowManager.h"

#include <algorithm>
#include <string>

namespace ui {

// The signal bus comes from the base class and is used with no null test, so the base must be
// injected first. A signal that is not declared simply gets no subscription.
void MyTeamList::Construct(MenuWindowManager* menuWindowManager, UserItem::Pool& pool) {
    _menuWindowManager = menuWindowManager;
    _pool = &pool;
    if (_signalBus->IsDeclared<app::LocalizationChangedSignal>()) {
        _localized = _signalBus->Subscribe<app::LocalizationChangedSignal>(
            [this](const app::LocalizationChangedSignal&) { Localize(); });
    }
    if (_signalBus->IsDeclared<online::TeamUpdatedSignal>()) {
        _teamUpdated =
            _signalBus->Subscribe<online::TeamUpdatedSignal>([this](const online::TeamUpdatedSignal&) { OnUpdatedTeam(); });
    }
    Localize();
    if (platform::ui::Button* info = _infoButton.Get()) _info = info->onClick().Add([this] { OnInfoClick(); });
}

void MyTeamList::Localize() {
    if (_localizationSystem == nullptr) return;
    leaderboard::SetLabel(_infoText.Get(), _localizationSystem->_("ui.tabs.clans.info"));
    leaderboard::SetLabel(_membersLabel.Get(), _localizationSystem->_("ui.tabs.clans.users_label"));
}

void MyTeamList::Show() {
    UpdateTeamInfo();
    ContentList::Show();
}

void MyTeamList::DespawnAllItem() {
    // The vector is cleared after the loop because it holds the pointers the pool needs back; a
    // second call finds it empty and does nothing.
    for (UserItem* item : _userItems) _pool->Despawn(item);
    _userItems.clear();
}

void MyTeamList::UpdateTeamInfo() {
    DespawnAllItem();
    // IsTeam guards the dereference of GetTeam below. Without a clan the method ends here, with no
    // rows and the labels untouched.
    if (_clansManager == nullptr || !_clansManager->IsTeam()) return;
    const online::TeamDescription& team = *_clansManager->GetTeam();
    leaderboard::SetPlainLabel(_teamName.Get(), team.name);
    if (platform::ui::Text* count = _membersCount.Get()) {
        count->SetText(std::to_string(team.member_count) + "/" + std::to_string(_clansManager->GetMaxMemberCount()));
    }
    // These pointers refer into the manager's team and stay in _sorted after the return, so they
    // may be read only during this call.
    _sorted.clear();
    for (const online::UserDescription& member : team.members) _sorted.push_back(&member);
    // Fewer medals first, then the lower level; each entry goes on top, so the last is 1.
    std::stable_sort(_sorted.begin(), _sorted.end(), [](const online::UserDescription* a, const online::UserDescription* b) {
        return a->CompareTo(b) < 0;
    });
    const auto total = static_cast<std::int32_t>(_sorted.size());
    // With three members the rows are spawned with the numbers 3, 2, 1.
    for (std::int32_t n = 0; n < total; ++n) {
        _userItems.push_back(_pool->Spawn(*_sorted[static_cast<std::size_t>(n)], total - n));
    }
}

void MyTeamList::OnUpdatedTeam() {
    DespawnAllItem();
    UpdateTeamInfo();
}

void MyTeamList::OnInfoClick() {
    if (_menuWindowManager == nullptr || _clansManager == nullptr || !_clansManager->IsTeam()) return;
    _menuWindowManager->Show<ClanInfoWindow>({ClanInfoWindow::WindowParams{*_clansManager->GetTeam()}});
}

void MyTeamList::OnDestroy() {
    // The callbacks behind these three tokens captured this, so they must end with the object.
    _localized.Reset();
    _teamUpdated.Reset();
    _info.Reset();
}

void MyTeamList::DescribeFields(platform::engine::FieldVisitor& fields) {
    ContentList::DescribeFields(fields);
    fields.Field("_infoButton", _infoButton);
    fields.Field("_infoText", _infoText);
    fields.Field("_teamName", _teamName);
    fields.Field("_membersLabel", _membersLabel);
    fields.Field("_membersCount", _membersCount);
}

}  // namespace ui
