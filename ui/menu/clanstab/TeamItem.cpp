/*
 * Shows one clan and keeps its button in step with the player's relation to it. Reinitialize
 * copies the clan, writes the labels and subscribes to the two clan signals, which afterwards
 * rerun just UpdateButtonLabel on the stored copy. Despawned ends the subscriptions but keeps the
 * click callback for the next use from the pool; Dispose ends both. Construct must come first,
 * since Reinitialize uses the signal bus unchecked.
 */
#include "ui/menu/clanstab/TeamItem.h"

#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "online/community/ClansManager.h"
#include "online/community/ClansSignals.h"
#include "online/community/ProfileManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/clans/ClanInfoWindow.h"
#include "ui/menu/leaderboard/LeaderboardLabels.h"
#include "ui/windows/managers/MenuWindowManager.h"

#include <algorithm>
#include <string>

namespace ui {

void TeamItem::Construct(online::ClansManager* clansManager, platform::signals::SignalBus& signalBus,
                         core::ILocalizationSystem* localizationSystem, MenuWindowManager* menuWindowManager,
                         online::ProfileManager* profileManager) {
    _clansManager = clansManager;
    _signalBus = &signalBus;
    _localizationSystem = localizationSystem;
    _menuWindowManager = menuWindowManager;
    _profileManager = profileManager;
    // Added once here and not in Reinitialize, so reuse from the pool does not stack up click
    // callbacks.
    if (platform::ui::Button* button = _button.Get()) _click = button->onClick().Add([this] { OnButtonClick(); });
}

void TeamItem::Reinitialize(const online::TeamDescription& team) {
    // A full copy, because callers pass elements of a list that ends with their fill, while the
    // signals and the click need the clan later.
    _currentTeam = team;
    if (platform::ui::Text* count = _count.Get()) {
        const int max = _clansManager != nullptr ? _clansManager->GetMaxMemberCount() : 0;
        count->SetText(std::to_string(team.member_count) + "/" + std::to_string(max));
    }
    leaderboard::SetPlainLabel(_name.Get(), team.name);
    UpdateButtonLabel();
    // Undoes the SetActive(false) of Despawned when the entry comes from the pool again.
    gameObject().SetActive(true);
    // Once, however often the entry is refilled while out of the pool (the
    // pool's return drops both): a refill allocates nothing.
    if (_subscribed) return;
    _subscribed = true;
    if (_signalBus->IsDeclared<online::WaitingTeamUpdatedSignal>()) {
        _waiting = _signalBus->Subscribe<online::WaitingTeamUpdatedSignal>(
            [this](const online::WaitingTeamUpdatedSignal&) { UpdateButtonLabel(); });
    }
    if (_signalBus->IsDeclared<online::TeamUpdatedSignal>()) {
        _team = _signalBus->Subscribe<online::TeamUpdatedSignal>(
            [this](const online::TeamUpdatedSignal&) { UpdateButtonLabel(); });
    }
}

// The first match wins: a ban beats a pending request, which beats the own clan. A clan that is
// both waiting and in the ban case therefore shows the ban label. Both of these turn the button
// off, while the own clan just changes the label.
void TeamItem::UpdateButtonLabel() {
    const char* key = "ui.tabs.clans.enter";
    bool enabled = true;
    // Static so that the reference below has a lasting string to bind to when there is no profile
    // manager.
    static const std::string kNoUser;
    const std::string& me = _profileManager != nullptr ? _profileManager->GetUser().id : kNoUser;
    const auto& bans = _currentTeam.ban_list;
    if (std::find(bans.begin(), bans.end(), me) != bans.end()) {
        key = "ui.tabs.clans.ban";
        enabled = false;
    } else if (_clansManager != nullptr && _clansManager->IsWaitingTeam(_currentTeam.id)) {
        key = "ui.tabs.clans.wait";
        enabled = false;
    } else if (_clansManager != nullptr && _clansManager->IsTeam() && _clansManager->GetTeam()->id == _currentTeam.id) {
        key = "ui.tabs.clans.info";
    }
    if (platform::ui::Text* label = _enter.Get(); label != nullptr && _localizationSystem != nullptr) {
        label->SetText(_localizationSystem->_(key));
    }
    if (platform::ui::Button* button = _button.Get()) button->SetInteractable(enabled);
}

void TeamItem::OnButtonClick() {
    _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::BonusClick});
    if (_menuWindowManager != nullptr) {
        // The window gets the clan as of the last Reinitialize; the same window opens for the own
        // clan and for others.
        _menuWindowManager->Show<ClanInfoWindow>({ClanInfoWindow::WindowParams{_currentTeam}});
    }
}

void TeamItem::Despawned() {
    _waiting.Reset();
    _team.Reset();
    // Without this the next Reinitialize would return early and the reused entry would miss both
    // signals.
    _subscribed = false;
    gameObject().SetActive(false);
}

// Unlike Despawned, this drops the click callback and leaves the game object alone. Repeated calls
// are harmless.
void TeamItem::Dispose() {
    _click.Reset();
    _waiting.Reset();
    _team.Reset();
    _subscribed = false;
}

void TeamItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_name", _name);
    fields.Field("_count", _count);
    fields.Field("_enter", _enter);
    fields.Field("_button", _button);
}

}  // namespace ui
