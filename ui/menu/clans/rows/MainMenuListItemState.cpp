/*
 * Draws one kind of row: each setter formats a value and writes it to a label or object that may
 * be missing. Clicks take two steps: Awake subscribes to the button, and OnButtonClick passes the
 * click on to a separate list that the row hands to its users. Users can thus clear their
 * listeners without cutting the button's own subscription. The rank badge is the one part that
 * depends on the state's own kind.
 */
#include "ui/menu/clans/rows/MainMenuListItemState.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/leaderboard/LeaderboardLabels.h"

#include <algorithm>

namespace ui {

namespace {

// The pivot of the object's rectangle in world space (its transform's
// position when it is no interface object).
platform::engine::Vector3 ListItemStatePivotInWorld(const platform::engine::Component& component) {
    if (const auto* rect = component.gameObject().GetComponent<platform::ui::RectTransform>()) {
        platform::engine::Vector3 corners[4];
        if (rect->GetWorldCorners(corners)) {
            // Corner 0 is the bottom left and corner 2 the top right, so the pivot is a fraction
            // of the span between them. Corners (10, 20) and (110, 60) with pivot (0.5, 0) give
            // (60, 20).
            const platform::engine::Vector2 pivot = rect->pivot();
            return corners[0] + platform::engine::Vector3{(corners[2].x - corners[0].x) * pivot.x,
                                                          (corners[2].y - corners[0].y) * pivot.y, 0.0f};
        }
    }
    return component.transform().position();
}

}  // namespace

// Puts a fresh list in place of the one the field starts with. Listeners added earlier are
// dropped, and a reference taken from OnStateButtonClick before this call is left dangling, so
// users must subscribe afterwards.
void MainMenuListItemState::Construct() { _onButtonClick = std::make_unique<platform::engine::CallbackList<>>(); }

// The callback captures this object, so the token is kept and OnDestroy resets it; a click after
// destruction would otherwise reach a dead state.
void MainMenuListItemState::Awake() {
    if (UIButton2022* button = _button.Get()) _buttonClick = button->onClick().Add([this] { OnButtonClick(); });
}

void MainMenuListItemState::OnDestroy() { _buttonClick.Reset(); }

void MainMenuListItemState::OnButtonClick() { _onButtonClick->Invoke(); }

// Uses the button's rectangle, or the state's own when there is no button.
platform::engine::Vector3 MainMenuListItemState::ButtonPosition() const {
    if (UIButton2022* button = _button.Get()) return ListItemStatePivotInWorld(*button);
    return ListItemStatePivotInWorld(*this);
}

// Shows or hides the whole button object, rather than making a visible button unresponsive.
void MainMenuListItemState::IsButtonAvailable(bool available) {
    if (UIButton2022* button = _button.Get()) button->gameObject().SetActive(available);
}

void MainMenuListItemState::SetRating(std::int32_t rating) {
    platform::ui::Text* text = _rating.Get();
    // Without a rating label the badge is left untouched as well.
    if (text == nullptr) return;
    leaderboard::SetNumber(text, rating);
    platform::ui::Image* icon = _icon.Get();
    // The state's own _itemType decides here, not the kind given to the row, so the two have to
    // agree in the scene data. More than two pictures are required because ranks 1 to 3 index
    // entries 0 to 2.
    const bool badges = _itemType != MainMenuListItem::ItemType::TeamCommon && _iconSprites.size() > 2 &&
                        std::none_of(_iconSprites.begin(), _iconSprites.end(),
                                     [](const std::string& sprite) { return sprite.empty(); });
    if (!badges) {
        if (icon != nullptr) icon->gameObject().SetActive(false);
        return;
    }
    if (rating >= 1 && rating <= 3) {
        // Rank 2 gives place 1, the second picture and the second material.
        const auto place = static_cast<std::size_t>(rating - 1);
        if (icon != nullptr) {
            icon->SetSprite(_iconSprites[place]);
            icon->gameObject().SetActive(true);
        }
        if (_ratingFontMaterials.size() >= 3) text->SetFontMaterial(_ratingFontMaterials[place]);
        return;
    }
    // Reached by rank 4 and beyond, and also by zero or negative ratings. Hiding the badge matters
    // on a reused row, which may still show one from its last spawn.
    if (icon != nullptr) icon->gameObject().SetActive(false);
    if (!_ratingFontMaterials.empty()) text->SetFontMaterial(_ratingFontMaterials.back());
}

void MainMenuListItemState::SetPlayerName(const std::string& name) { leaderboard::SetPlainLabel(_playerName.Get(), name); }

void MainMenuListItemState::SetTeamName(const std::string& name) { leaderboard::SetPlainLabel(_teamName.Get(), name); }

void MainMenuListItemState::SetPlayerRole(online::EClanRole role) {
    platform::engine::SceneObject* icon = _leaderIcon.Get();
    platform::engine::SceneObject* title = _leaderTitle.Get();
    // The two marks change together: if either is missing, neither is touched.
    if (icon == nullptr || title == nullptr) return;
    const bool owner = role == online::EClanRole::OWNER;
    icon->SetActive(owner);
    title->SetActive(owner);
}

// 9999 is written in full and 10000 becomes "9999+". There is no lower bound, so -5 reads "-5".
std::string MainMenuListItemState::CountText(std::int32_t value) {
    return value > kMaxShownCount ? std::to_string(kMaxShownCount) + "+" : std::to_string(value);
}

void MainMenuListItemState::SetHelpCount(std::int32_t count) { leaderboard::SetLabel(_helpCount.Get(), CountText(count)); }

void MainMenuListItemState::SetCupCount(std::int32_t count) { leaderboard::SetLabel(_cupCount.Get(), CountText(count)); }

void MainMenuListItemState::SetPlayerLevel(std::int32_t level) {
    leaderboard::SetLabel(_playerLevel.Get(), CountText(level));
}

void MainMenuListItemState::SetTeamScore(std::int32_t score) { leaderboard::SetLabel(_teamScore.Get(), CountText(score)); }

// The count is not capped at the maximum: 37 reads "37/50" and 60 would read "60/50".
void MainMenuListItemState::SetTeamMembersCount(std::int32_t count) {
    leaderboard::SetLabel(_teamMembersCount.Get(), std::to_string(count) + "/" + std::to_string(kMaxTeamMembers));
}

// The team description, the click list and the button token are left out, since they are filled at
// run time.
void MainMenuListItemState::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_itemType", _itemType);
    fields.Field("_icon", _icon);
    fields.Field("_iconSprites", _iconSprites);
    fields.Field("_rating", _rating);
    fields.Field("_ratingFontMaterials", _ratingFontMaterials);
    fields.Field("_playerName", _playerName);
    fields.Field("_teamName", _teamName);
    fields.Field("_leaderIcon", _leaderIcon);
    fields.Field("_leaderTitle", _leaderTitle);
    fields.Field("_helpCount", _helpCount);
    fields.Field("_cupCount", _cupCount);
    fields.Field("_playerLevel", _playerLevel);
    fields.Field("_teamMembersCount", _teamMembersCount);
    fields.Field("_teamScore", _teamScore);
    fields.Field("_button", _button);
}

}  // namespace ui
