/*
 * Gives the bottom panel's tab buttons their own behaviour on top of the shared tab button.
 * Buttons with a page register it in Initialize and keep the returned pointer, which the base
 * click needs later. Signal subscriptions are made in Construct or Initialize, only for signals
 * the bus declares, and are released in OnDestroyed because their handlers capture the button. The
 * clans button has no page; page openings and chat updates both write its single badge, so the
 * later of the two decides what it shows.
 */
#include "ui/menu/tabs/UITabButtons.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/states/ETab.h"
#include "app/text/LocalizationChangedSignal.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/economy/lives/EnergyStorageManager.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/backend/records/ChatMessageHelp.h"
#include "online/community/ClansManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "ui/menu/clans/chat/ChatClock.h"
#include "ui/menu/clans/chat/MessageItem.h"
#include "ui/menu/leaderboard/LeaderboardWindow.h"
#include "ui/menu/tabs/HomeTabWindow.h"
#include "ui/menu/tabs/TabWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "app/access/GameAccessManager.h"
#include "online/community/IClansManager.h"
#include "ui/windows/rewards/EnergyStorageWindow.h"
#include "ui/menu/clans/MainMenuWindow.h"
#include "ui/menu/tabs/TabsManager.h"

#include <algorithm>

namespace ui {

namespace tween = platform::tween;

// Does nothing until both the label and the localization system are present. With the default
// prefix, the key "cup" looks up "menu.button.cup".
void UILocalizedTabButton::Caption(std::string_view key) {
    platform::ui::Text* text = _text.Get();
    if (text == nullptr || _localizationSystem == nullptr) return;
    text->SetText(_localizationSystem->_(_localizationPrefix + std::string(key)));
}

// Effects can land in quick succession, so a tween already running on this transform suppresses a
// new shake. Setting the transform as the tween's target is what ties the shake to that check. The
// movement is vertical only and lasts one second.
void UILocalizedTabButton::ShakeOnce() {
    platform::engine::Transform& own = transform();
    if (tween::IsTweening(own)) return;
    tween::DOShakePosition(own, 1.0f, platform::engine::Vector3{0.0f, 10.0f, 0.0f}, 10, 90.0f, false, true)
        .SetTarget(own);
}

// ---- the leaderboard ----

void UICupButton::Initialize() {
    TakeStartPosition();
    if (_tabsManager != nullptr) {
        _targetWindow = &_tabsManager->RegisterTab<LeaderboardWindow>(*this);
        _registered = true;
    }
    // Covers later language changes only; nothing here sets the caption at once.
    if (_bus != nullptr && _bus->IsDeclared<app::LocalizationChangedSignal>()) {
        _localizationChanged = _bus->Subscribe<app::LocalizationChangedSignal>([this](const auto&) { OnLocalize(); });
    }
}

void UICupButton::OnButtonClick() {
    UITabButton::OnButtonClick();
    // Reported for every click, even one on the page already showing, since the base click returns
    // nothing that tells the two cases apart.
    if (_analyticsGroup != nullptr) _analyticsGroup->TabVisit(app::ETab::Leaders);
}

void UICupButton::OnDestroyed() {
    UITabButton::OnDestroyed();
    _localizationChanged = {};
}

platform::engine::Vector3 UICupButton::GetPosition() { return transform().position(); }

// ---- the home page ----

void UIHomeButton::Initialize() {
    TakeStartPosition();
    if (_tabsManager != nullptr) {
        // The page pointer has to be set before the click below, because that click shows this
        // page and GetWindow throws while there is none.
        _targetWindow = &_tabsManager->RegisterTab<HomeTabWindow>(*this);
        _registered = true;
        // The menu opens on the home page, unless it was entered for another one.
        if (_tabsManager->GetCurrentTab() == nullptr) UITabButton::OnButtonClick();
    }
    if (_bus != nullptr && _bus->IsDeclared<app::LocalizationChangedSignal>()) {
        _localizationChanged = _bus->Subscribe<app::LocalizationChangedSignal>([this](const auto&) { OnLocalize(); });
    }
}

void UIHomeButton::OnDestroyed() {
    UITabButton::OnDestroyed();
    _localizationChanged = {};
}

// Effects land 50 units above the button's own position: a button at y = 100 is hit at y = 150.
platform::engine::Vector3 UIHomeButton::GetPosition() {
    return transform().position() + platform::engine::Vector3{0.0f, 50.0f, 0.0f};
}

// ---- the life storage ----

void UIEnergyStorageButton::Construct(meta::EnergyStorageManager* energyStorageManager,
                                      meta::IEnergyManager* energyManager) {
    _energyStorageManager = energyStorageManager;
    _energyManager = energyManager;
    // The signal below reports only later changes, so the first count is written here, after both
    // managers are stored. Without a bus this is the only update made from this method.
    UpdateCount();
    if (_bus == nullptr) return;
    if (_bus->IsDeclared<meta::EnergyStorageUpdatedSignal>()) {
        _subscriptions.push_back(
            _bus->Subscribe<meta::EnergyStorageUpdatedSignal>([this](const auto&) { UpdateCount(); }));
    }
    if (_bus->IsDeclared<TabWindowOpenedSignal>()) {
        _subscriptions.push_back(_bus->Subscribe<TabWindowOpenedSignal>([](const auto&) {}));
    }
    if (_bus->IsDeclared<app::LocalizationChangedSignal>()) {
        _subscriptions.push_back(_bus->Subscribe<app::LocalizationChangedSignal>([this](const auto&) { OnLocalize(); }));
    }
}

// Shows energy rather than packs: 3 stored packs at 5 energy per game read "15". The pack count is
// widened to 64 bits before the multiplication. If the label or either manager is missing, the
// text stays as it was.
void UIEnergyStorageButton::UpdateCount() {
    platform::ui::Text* label = _countLabel.Get();
    if (label == nullptr || _energyStorageManager == nullptr || _energyManager == nullptr) return;
    const auto packs = static_cast<std::int64_t>(_energyStorageManager->GetStoredEnergy().size());
    label->SetText(std::to_string(packs * _energyManager->EnergyPerGame()));
}

// Unlike the cup and home buttons, this one subscribes to nothing here, as Construct has already
// done so.
void UIEnergyStorageButton::Initialize() {
    TakeStartPosition();
    if (_tabsManager != nullptr) {
        _targetWindow = &_tabsManager->RegisterTab<EnergyStorageWindow>(*this);
        _registered = true;
    }
}

void UIEnergyStorageButton::OnButtonClick() {
    UITabButton::OnButtonClick();
    if (_analyticsGroup != nullptr) _analyticsGroup->TabVisit(app::ETab::EnergyStorage);
}

void UIEnergyStorageButton::OnDestroyed() {
    UITabButton::OnDestroyed();
    _subscriptions.clear();
}

// Effects aim at the count label, so they land on the number they change; without a label they
// fall back to the button itself.
platform::engine::Vector3 UIEnergyStorageButton::GetPosition() {
    platform::ui::Text* label = _countLabel.Get();
    return label != nullptr ? label->transform().position() : transform().position();
}

void UIEnergyStorageButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    UITabButton::DescribeFields(fields);
    fields.Field("_countLabel", _countLabel);
}

// ---- the clans ----

void UIClansButton::Construct(save::ISaveManager* saveManager, online::BackendManager* backendManager,
                              online::ClansManager* clansManager, online::INetworkTimeManager* networkTimeManager) {
    _saveManager = saveManager;
    _backendManager = backendManager;
    _clansManager = clansManager;
    _networkTimeManager = networkTimeManager;
    if (_bus == nullptr) return;
    if (_bus->IsDeclared<TabWindowOpenedSignal>()) {
        _subscriptions.push_back(_bus->Subscribe<TabWindowOpenedSignal>(
            [this](const TabWindowOpenedSignal& signal) { OnTabWindowOpened(signal); }));
    }
    if (_bus->IsDeclared<app::LocalizationChangedSignal>()) {
        _subscriptions.push_back(_bus->Subscribe<app::LocalizationChangedSignal>([this](const auto&) { OnLocalize(); }));
    }
    if (_bus->IsDeclared<online::ChatUpdatedSignalPtr>()) {
        _subscriptions.push_back(_bus->Subscribe<online::ChatUpdatedSignalPtr>(
            [this](const online::ChatUpdatedSignalPtr& chat) {
                // The signal travels as a pointer, so an empty one is dropped before it is
                // dereferenced.
                if (chat) OnChatUpdated(*chat);
            }));
    }
}

void UIClansButton::Initialize() {
    TakeStartPosition();
    // The badge starts hidden, until a page opening or a chat update decides otherwise.
    ShowHelpBadge(false);
}

// Switches the label's parent object, so whatever surrounds the number appears and disappears with
// it. Without a label or a parent nothing happens.
void UIClansButton::ShowHelpBadge(bool shown) {
    if (platform::ui::Text* count = _helpCount.Get()) {
        if (platform::engine::SceneObject* badge = count->gameObject().parent()) badge->SetActive(shown);
    }
}

// Invites players who have recently unlocked clans but joined none. With an unlock level of 20,
// level 19 keeps the badge as it is, levels 20 to 24 show the invitation and level 25 hides it.
// Clan members and the clans page get Keep, so a help count set by the chat is not overwritten.
UIClansButton::PageBadge UIClansButton::BadgeForPage(ETabType page, int level, int unlockLevel, bool inClan) {
    if (page == ETabType::Clans || level < unlockLevel || inClan) return PageBadge::Keep;
    return level >= unlockLevel + 5 ? PageBadge::Hide : PageBadge::Invite;
}

void UIClansButton::OnTabWindowOpened(const TabWindowOpenedSignal& signal) {
    if (_clansManager == nullptr) return;
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // Without an active profile the level counts as 0, which keeps the badge unchanged for any
    // unlock level above 0.
    const int level = profile != nullptr ? profile->GetCurrentLevel() : 0;
    switch (BadgeForPage(signal.Tab, level, _clansManager->GetUnlockLevel(), _clansManager->IsTeam())) {
        case PageBadge::Keep:
            return;
        case PageBadge::Hide:
            ShowHelpBadge(false);
            return;
        case PageBadge::Invite:
            if (platform::ui::Text* count = _helpCount.Get()) count->SetText("!");
            ShowHelpBadge(true);
            return;
    }
}

// Skips requests that are too old, already full, the player's own or already helped by the player.
// Time, limits and player id come in as arguments, so the method reads no manager. References that
// no longer resolve and messages of other types are passed over.
int UIClansButton::CountOpenHelpRequests(const online::ChatUpdatedSignal& chat,
                                         std::chrono::system_clock::time_point now, const HelpRules& rules,
                                         const std::string& playerId) {
    if (!chat.Messages.has_value()) return 0;
    int count = 0;
    for (const auto& ref : *chat.Messages) {
        const MessageItem* item = ref.Get();
        if (item == nullptr || item->GetMessage() == nullptr ||
            item->GetMessageType() != online::EChatMessageType::RequestHelp) {
            continue;
        }
        const auto* help = dynamic_cast<const online::ChatMessageHelp*>(item->GetMessage().get());
        if (help == nullptr) continue;
        const double ageDays =
            std::chrono::duration<double, std::ratio<86400>>(now - help->Message().created_at).count();
        // Age is fractional and the limit inclusive: with a limit of 30, a request exactly 30 days
        // old still counts and one of 30.5 days does not.
        if (ageDays > rules.UnrefreshHelpMessageOlderThanDay) continue;
        if (help->HelpCount() >= rules.MaxHelpCount) continue;
        if (help->User().id == playerId) continue;
        const auto& helpers = help->FromUsers();
        if (std::find(helpers.begin(), helpers.end(), playerId) != helpers.end()) continue;
        ++count;
    }
    return count;
}

void UIClansButton::OnChatUpdated(const online::ChatUpdatedSignal& chat) {
    // An update without a message list leaves the badge alone, whereas an empty list gives a count
    // of 0 and hides it.
    if (!chat.Messages.has_value()) return;
    const bool inClan = _clansManager != nullptr && _clansManager->IsTeam();
    int count = 0;
    // Outside a clan the count stays 0, so the update hides the badge, including a "!" set by a
    // page opening.
    if (inClan) {
        const auto& settings = _clansManager->GetSettings();
        const HelpRules rules{settings.MaxHelpCount, settings.UnrefreshHelpMessageOlderThanDay};
        // The chat's own clock: UTC, as the requests' times are.
        const auto now = chat::ChatNow(_networkTimeManager);
        const std::string playerId =
            _backendManager != nullptr ? _backendManager->AuthDescription.userDescription.id : std::string();
        count = CountOpenHelpRequests(chat, now, rules, playerId);
    }
    if (count < 1) {
        ShowHelpBadge(false);
        return;
    }
    // Keeps the text to two characters: 9 reads "9", while 10 and above read "9+".
    if (platform::ui::Text* label = _helpCount.Get()) label->SetText(count >= 10 ? "9+" : std::to_string(count));
    ShowHelpBadge(true);
}

void UIClansButton::OnButtonClick() {
    // No page of its own: the clan window instead of the base tab click.
    if (_windowManager != nullptr) _windowManager->Show<MainMenuWindow>();
    if (_analyticsGroup != nullptr) _analyticsGroup->TabVisit(app::ETab::Teams);
    // Opening the window counts as having seen the requests; the badge stays hidden until the next
    // signal shows it again.
    ShowHelpBadge(false);
}

void UIClansButton::OnDestroyed() {
    UITabButton::OnDestroyed();
    _subscriptions.clear();
}

void UIClansButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    UITabButton::DescribeFields(fields);
    fields.Field("_helpCount", _helpCount);
}

}  // namespace ui
