/*
 * Drives one pooled row through its life: made transparent, fitted to a kind and faded in on each
 * spawn, made transparent again on return. The row draws only its background and alpha itself;
 * everything else goes to the current state, which Reinitialize chooses and the setters, the click
 * event and the button position all look up. A setter called before Reinitialize therefore has no
 * effect.
 */
#include "ui/menu/clans/rows/MainMenuListItem.h"

#include "core/logging/LogSystem.h"
#include "online/backend/records/TeamDescription.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "ui/menu/clans/rows/MainMenuListItemState.h"

#include <algorithm>

namespace ui {

void DescribeFields(platform::engine::FieldVisitor& fields, MainMenuListItem::ItemsInfo& info) {
    fields.Field("ItemType", info.ItemType);
    fields.Field("State", info.State);
}

void MainMenuListItem::Construct() {
    platform::ui::CanvasGroup* group = _canvasGroup.Get();
    // A group set in the scene data wins, then one already on the object, and only then is one
    // added. The result is stored because the fades and the despawn use the same reference.
    if (group == nullptr) group = gameObject().GetComponent<platform::ui::CanvasGroup>();
    if (group == nullptr) group = &gameObject().AddComponent<platform::ui::CanvasGroup>();
    _canvasGroup = group;
    group->SetAlpha(0.0f);
    SetType(ItemType::PlayerCommon);
}

// Switches the visible child only; the current state stays as it was until Reinitialize picks it.
// An entry without a live state is skipped. If two entries share the kind, both are shown, though
// only the first can become current.
void MainMenuListItem::SetType(ItemType type) {
    _itemType = type;
    for (const ItemsInfo& info : _itemsInfo) {
        if (MainMenuListItemState* state = info.State.Get()) state->gameObject().SetActive(info.ItemType == type);
    }
}

void MainMenuListItem::Reinitialize(platform::engine::Transform* parent, ItemType type, std::int32_t rating,
                                    bool isPlayer) {
    transform().SetParent(parent, false);
    SetType(type);
    const auto found = std::find_if(_itemsInfo.begin(), _itemsInfo.end(),
                                    [type](const ItemsInfo& info) { return info.ItemType == type; });
    // With no entry of this kind the reference is emptied, so a reused row does not keep writing
    // to the state of its previous spawn.
    _currentState = found != _itemsInfo.end() ? found->State : platform::engine::ObjectRef<MainMenuListItemState>();
    MainMenuListItemState* state = _currentState.Get();
    if (state == nullptr) {
        core::LogSystem::Error("[MainMenuListItem] State " + core::EnumToString(type) + " not found");
        gameObject().SetActive(false);
        return;
    }
    state->SetRating(rating);
    state->IsButtonAvailable(true);
    // The background is set on each spawn for both cases, since a pooled row may still carry the
    // other sprite from its last use.
    if (platform::ui::Image* background = _backgroundImage.Get()) {
        background->SetSprite(isPlayer ? _playerBackgroundSprite : _defaultBackgroundSprite);
    }
    if (platform::ui::CanvasGroup* group = _canvasGroup.Get()) {
        // A fade left over from the row's last spawn would start from its alpha.
        StopFade();
        // Fades to alpha 1 in one second from the current alpha, which Construct or Despawned left
        // at 0.
        platform::tween::DOFade(*group, 1.0f, 1.0f);
    }
}

// The fade is stopped before the alpha is reset; a fade still running would raise it again on a
// row that lies in the pool.
void MainMenuListItem::Despawned() {
    StopFade();
    if (platform::ui::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
}

// Tweens are found by their target, so this has to name the same canvas group that DOFade was
// given.
void MainMenuListItem::StopFade() {
    if (platform::ui::CanvasGroup* group = _canvasGroup.Get()) platform::tween::Kill(*group);
}

MainMenuListItemState* MainMenuListItem::CurrentState() const { return _currentState.Get(); }

// The emptiness check is needed on its own, because all_of is true for an empty list.
bool MainMenuListItem::IsValid() const {
    return !_itemsInfo.empty() &&
           std::all_of(_itemsInfo.begin(), _itemsInfo.end(), [](const ItemsInfo& info) { return !info.State.IsEmpty(); });
}

// The current state is looked up on each call through its reference, so a state destroyed since
// the spawn turns this and the setters below into no-ops.
void MainMenuListItem::SetPlayerName(const std::string& name) {
    if (auto* state = CurrentState()) state->SetPlayerName(name);
}
void MainMenuListItem::SetPlayerRole(online::EClanRole role) {
    if (auto* state = CurrentState()) state->SetPlayerRole(role);
}
void MainMenuListItem::SetPlayerHelpCount(std::int32_t count) {
    if (auto* state = CurrentState()) state->SetHelpCount(count);
}
void MainMenuListItem::SetPlayerCupCount(std::int32_t count) {
    if (auto* state = CurrentState()) state->SetCupCount(count);
}
void MainMenuListItem::SetPlayerLevel(std::int32_t level) {
    if (auto* state = CurrentState()) state->SetPlayerLevel(level);
}
void MainMenuListItem::SetTeamMembersCount(std::int32_t count) {
    if (auto* state = CurrentState()) state->SetTeamMembersCount(count);
}
void MainMenuListItem::SetTeamScore(std::int32_t score) {
    if (auto* state = CurrentState()) state->SetTeamScore(score);
}
void MainMenuListItem::SetTeamName(const std::string& name) {
    if (auto* state = CurrentState()) state->SetTeamName(name);
}
void MainMenuListItem::SetTeamDescription(const online::TeamDescription& description) {
    if (auto* state = CurrentState()) state->SetTeamDescription(description);
}
void MainMenuListItem::IsButtonAvailable(bool available) {
    if (auto* state = CurrentState()) state->IsButtonAvailable(available);
}

// The list belongs to the current state, not to the row. Listeners have to be cleared before
// Reinitialize picks another kind, or they stay on the old state and fire when that kind is used
// again. Without a state the row's own list is returned, so callers can add and clear without a
// null check.
platform::engine::CallbackList<>& MainMenuListItem::OnItemButtonClick() {
    if (auto* state = CurrentState()) return state->OnStateButtonClick();
    return _noStateClick;
}

// Without a current state the row's own position stands in.
platform::engine::Vector3 MainMenuListItem::ButtonPosition() const {
    if (auto* state = CurrentState()) return state->ButtonPosition();
    return transform().position();
}

// The current state and the spare click list are left out, as they are set up at run time.
void MainMenuListItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_itemType", _itemType);
    fields.Field("_backgroundImage", _backgroundImage);
    fields.Field("_defaultBackgroundSprite", _defaultBackgroundSprite);
    fields.Field("_playerBackgroundSprite", _playerBackgroundSprite);
    fields.Field("_itemsInfo", _itemsInfo);
    fields.Field("_canvasGroup", _canvasGroup);
}

}  // namespace ui
