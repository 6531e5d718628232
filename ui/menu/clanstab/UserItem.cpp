/*
 * Fills one pooled member entry and drives the page's shared info bubble from it. Construct wires
 * the button once and has to come first, since Reinitialize uses the signal bus it stores. Each
 * Reinitialize copies the member, writes the labels and looks up the bubble; a later click works
 * from that copy and that bubble.
 */
#include "ui/menu/clanstab/UserItem.h"

#include "app/text/LocalizationChangedSignal.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "online/community/ProfileManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/menu/clanstab/ClansTabWindow.h"
#include "ui/menu/clanstab/UserItemInfoBubble.h"
#include "ui/menu/leaderboard/LeaderboardLabels.h"
#include "ui/menu/tabs/TabsManager.h"

#include <exception>
#include <string>

namespace ui {

namespace {

// MyId returns a reference, so its fallback for a missing profile manager has to be an object that
// outlives the call.
const std::string kUserItemNoId;

}  // namespace

void UserItem::Construct(online::ClansManager* clansManager, platform::signals::SignalBus& signalBus,
                         online::ProfileManager* profileManager, core::ILocalizationSystem* localizationSystem,
                         MenuWindowManager* menuWindowManager, TabsManager* tabsManager) {
    _clansManager = clansManager;
    _signalBus = &signalBus;
    _profileManager = profileManager;
    _localizationSystem = localizationSystem;
    _menuWindowManager = menuWindowManager;
    _tabsManager = tabsManager;
    Localize();
    // Both callbacks capture this entry, so their tokens are kept as fields and reset in Dispose.
    if (platform::ui::Button* info = _infoButton.Get()) {
        _info = info->onClick().Add([this] { OnInfoButton(); });
        _sound = info->onClick().Add([this] {
            _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
        });
    }
}

const std::string& UserItem::MyId() const {
    return _profileManager != nullptr ? _profileManager->GetUser().id : kUserItemNoId;
}

void UserItem::Localize() {
    if (_localizationSystem != nullptr) {
        leaderboard::SetLabel(_levelLabel.Get(), _localizationSystem->_("ui.tabs.clans.level_label"));
    }
}

void UserItem::Reinitialize(const online::UserDescription& member, std::int32_t number) {
    _description = member;
    leaderboard::SetPlainLabel(_name.Get(), member.name);
    leaderboard::SetNumber(_number.Get(), number);
    leaderboard::SetNumber(_helpCount.Get(), member.help_count);
    leaderboard::SetNumber(_level.Get(), member.last_level);
    leaderboard::SetNumber(_medalCount.Get(), member.medal_count);
    if (platform::engine::SceneObject* medal = _medal.Get()) medal->SetActive(_isVisibleMedalCount);
    if (platform::ui::Image* background = _background.Get()) {
        background->SetColor(member.id == MyId() ? leaderboard::kOwnRowColor : leaderboard::kRowColor);
    }
    // The spawn order is reversed on screen order: entries spawned as 1, 2, 3 end up as siblings
    // 3, 2, 1. A caller that wants place 1 first has to spawn it last.
    gameObject().SetSiblingIndex(0);
    gameObject().SetActive(true);
    // The flag keeps a second Reinitialize without a Despawned in between from subscribing again.
    // While the signal is not declared the flag stays false, so the next spawn tries once more.
    if (!_subscribed && _signalBus->IsDeclared<app::LocalizationChangedSignal>()) {
        _subscribed = true;
        _localized = _signalBus->Subscribe<app::LocalizationChangedSignal>(
            [this](const app::LocalizationChangedSignal&) { Localize(); });
    }
    // Cleared before the lookup, so a failure leaves null, which OnInfoButton takes as nothing to
    // open, and not the pointer of an earlier spawn.
    _infoBubble = nullptr;
    if (_tabsManager != nullptr) {
        try {
            _infoBubble = _tabsManager->GetWindow<ClansTabWindow>().GetInfoBubble();
        } catch (const std::exception& error) {
            core::LogSystem::Warning(std::string("[UserItem] No clans page for the info bubble: ") + error.what());
        }
    }
}

// Only the language subscription ends here. The button callbacks stay attached for the next spawn,
// because Construct, which adds them, is not part of spawning.
void UserItem::Despawned() {
    gameObject().SetActive(false);
    _localized.Reset();
    _subscribed = false;
}

void UserItem::OnInfoButton() {
    if (_infoBubble == nullptr) return;
    const platform::ui::RectTransform* anchor = _infoBubblePosition.Get();
    // Without an assigned anchor the entry's own pivot is the target. The cast gives both choices
    // one type, so the reference binds without a copy.
    const platform::engine::Vector3 position =
        UserItemInfoBubble::PivotInWorld(anchor != nullptr ? static_cast<const platform::engine::Component&>(*anchor) : *this);
    const bool isMe = _description.id == MyId();
    const bool owner = _profileManager != nullptr && _profileManager->GetUser().team_role == online::EClanRole::OWNER;
    const EUserItemInfoBubbleState state =
        owner && !isMe ? EUserItemInfoBubbleState::Admin : EUserItemInfoBubbleState::Info;
    const platform::engine::Vector3 at = _infoBubble->GetPosition();
    const float dx = at.x - position.x, dy = at.y - position.y, dz = at.z - position.z;
    // Squared lengths are compared, which saves the root: the limit is a distance of about
    // 0.00001. A gap of 0.001 gives 0.000001, far above it, so Show moves the bubble here. At this
    // spot Toggle closes an open bubble and opens a hidden one that was last placed here.
    if (dx * dx + dy * dy + dz * dz < 9.99999944e-11f) {
        _infoBubble->Toggle(position, _description, state, isMe);
    } else {
        _infoBubble->Show(position, _description, state, isMe);
    }
}

// Also reached through OnDestroy. It releases the button callbacks too, so the entry no longer
// reacts to its button afterwards.
void UserItem::Dispose() {
    _localized.Reset();
    _subscribed = false;
    _info.Reset();
    _sound.Reset();
}

void UserItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_name", _name);
    fields.Field("_number", _number);
    fields.Field("_levelLabel", _levelLabel);
    fields.Field("_level", _level);
    fields.Field("_helpCount", _helpCount);
    fields.Field("_medalCount", _medalCount);
    fields.Field("_medal", _medal);
    fields.Field("_isVisibleMedalCount", _isVisibleMedalCount);
    fields.Field("_background", _background);
    fields.Field("_infoButton", _infoButton);
    fields.Field("_infoBubblePosition", _infoBubblePosition);
}

}  // namespace ui
