/*
 * Fills a pooled player row and keeps its level caption in the current language. Construct stores
 * the services; each Reinitialize then overwrites the labels from a new entry and subscribes to
 * language changes if the row is not yet subscribed. Despawned ends that subscription, so rows
 * waiting in the pool do no work on a language change.
 */
#include "ui/menu/leaderboard/LeaderboardItem.h"

#include "app/text/LocalizationChangedSignal.h"
#include "core/text/ILocalizationSystem.h"
#include "online/backend/BackendManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Image.h"
#include "ui/menu/leaderboard/LeaderboardLabels.h"

namespace ui {

using namespace ui::leaderboard;

void LeaderboardItem::Construct(platform::signals::SignalBus& signalBus, core::ILocalizationSystem* localizationSystem,
                                online::BackendManager* backendManager) {
    _signalBus = &signalBus;
    _localizationSystem = localizationSystem;
    _backendManager = backendManager;
    Localize();
}

void LeaderboardItem::Localize() {
    if (_localizationSystem != nullptr) SetLabel(_levelLabel.Get(), _localizationSystem->_("ui.tabs.clans.level_label"));
}

void LeaderboardItem::Reinitialize(const online::LeaderBoardPlayerEntry& description) {
    _description = description;
    SetNumber(_number.Get(), _description.rank);
    SetPlainLabel(_name.Get(), _description.name);
    // The label is switched both ways, since a reused row may have been hidden by an earlier entry
    // without a clan.
    if (platform::ui::Text* team = _team.Get()) {
        const bool hasTeam = !_description.team_name.empty();
        team->gameObject().SetActive(hasTeam);
        if (hasTeam) SetPlainLabel(team, _description.team_name);
    }
    SetNumber(_medalCount.Get(), _description.medals);
    SetNumber(_level.Get(), _description.level);
    if (platform::ui::Image* back = _back.Get()) {
        // The empty-id test matters: with no signed-in id, an entry lacking an id would compare ""
        // with "" and be tinted as the player's own.
        const bool own = _backendManager != nullptr && !_description.user_id.empty() &&
                         _description.user_id == _backendManager->AuthDescription.userDescription.id;
        back->SetColor(own ? kOwnRowColor : kRowColor);
    }
    // Catches up on a language change that happened while the row sat in the pool unsubscribed.
    Localize();
    // A row refilled in place is still subscribed, and the flag keeps it from subscribing again.
    if (_signalBus != nullptr && !_subscribed && _signalBus->IsDeclared<app::LocalizationChangedSignal>()) {
        _localized = _signalBus->Subscribe<app::LocalizationChangedSignal>(
            [this](const app::LocalizationChangedSignal&) { Localize(); });
        _subscribed = true;
    }
}

void LeaderboardItem::Despawned() {
    _localized.Reset();
    // Must be cleared together with the token, or the next spawn would skip subscribing.
    _subscribed = false;
}

void LeaderboardItem::Dispose() { Despawned(); }

void LeaderboardItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_number", _number);
    fields.Field("_name", _name);
    fields.Field("_team", _team);
    fields.Field("_levelLabel", _levelLabel);
    fields.Field("_level", _level);
    fields.Field("_medalCount", _medalCount);
    fields.Field("_back", _back);
}

}  // namespace ui
