/*
 * Fills a pooled clan row and passes its clicks on. Construct stores the collaborators,
 * Reinitialize writes an entry into the labels and picks the back colour, and Despawned ends the
 * language subscription until the next fill. A click only hands the row to its listeners;
 * OpenButton is a separate call that gives the shared button this row's anchors and entry.
 */
#include "ui/menu/leaderboard/LeaderboardTeamItem.h"

#include "app/text/LocalizationChangedSignal.h"
#include "core/text/ILocalizationSystem.h"
#include "online/backend/BackendManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/menu/leaderboard/LeaderboardLabels.h"
#include "ui/menu/leaderboard/LeaderboardTeamButton.h"

namespace ui {

using namespace ui::leaderboard;

void LeaderboardTeamItem::Construct(platform::signals::SignalBus& signalBus, core::ILocalizationSystem* localizationSystem,
                                    online::BackendManager* backendManager, LeaderboardTeamButton* button) {
    _signalBus = &signalBus;
    _localizationSystem = localizationSystem;
    _backendManager = backendManager;
    _button = button;
    _itemRect = gameObject().GetComponent<platform::ui::RectTransform>();
    Localize();
}

void LeaderboardTeamItem::Localize() {
    if (_localizationSystem != nullptr) {
        SetLabel(_levelLabel.Get(), _localizationSystem->_("ui.tabs.leaderboard.teams.score"));
    }
}

void LeaderboardTeamItem::Reinitialize(const online::LeaderBoardGroupEntry& description, std::int32_t number) {
    _description = description;
    _rowNumber = number;
    SetNumber(_number.Get(), number);
    SetPlainLabel(_name.Get(), _description.name);
    SetNumber(_level.Get(), _description.score);
    // An empty id is ruled out first, otherwise an entry without one would match a player whose
    // team_id is empty too and be tinted as their own.
    const bool own = _backendManager != nullptr && !_description.group_id.empty() &&
                     _description.group_id == _backendManager->AuthDescription.userDescription.team_id;
    ChangeBackColor(own ? kOwnRowColor : kRowColor);
    // A row in the pool has no subscription and misses language changes, so the caption is
    // refreshed at each fill.
    Localize();
    // The flag keeps a refill in place from subscribing a second time.
    if (_signalBus != nullptr && !_subscribed && _signalBus->IsDeclared<app::LocalizationChangedSignal>()) {
        _localized = _signalBus->Subscribe<app::LocalizationChangedSignal>(
            [this](const app::LocalizationChangedSignal&) { Localize(); });
        _subscribed = true;
    }
}

void LeaderboardTeamItem::Despawned() {
    _localized.Reset();
    // Cleared together with the token, or the next Reinitialize would skip subscribing and the row
    // would stop following the language.
    _subscribed = false;
}

void LeaderboardTeamItem::Dispose() { Despawned(); }

void LeaderboardTeamItem::OnPointerClick(const platform::ui::PointerEventData&) {
    if (!_onPointerClicked.empty()) _onPointerClicked.Invoke(this);
}

void LeaderboardTeamItem::OpenButton(platform::engine::Vector2 direction) {
    if (_button != nullptr) _button->Open(_buttonPositionUp.Get(), _buttonPositionDown.Get(), _description, direction);
}

void LeaderboardTeamItem::ChangeBackColor(const platform::engine::Color& color) {
    if (platform::ui::Image* back = _back.Get()) back->SetColor(color);
}

// Covers the references set on the template; the row's rectangle and the shared button are left
// out because Construct supplies them.
void LeaderboardTeamItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_number", _number);
    fields.Field("_name", _name);
    fields.Field("_levelLabel", _levelLabel);
    fields.Field("_level", _level);
    fields.Field("_back", _back);
    fields.Field("_buttonPositionUp", _buttonPositionUp);
    fields.Field("_buttonPositionDown", _buttonPositionDown);
}

}  // namespace ui
