/*
 * Takes the floating button through opening, press and answer, with the group id in _description
 * telling which clan it is open for. Open checks the anchors against the scroll viewport, clears
 * the former state through Close, places and flips the bubble, then stores the entry and fades in.
 * A press requests that id, and the answer counts only while the same clan is open. Construct has
 * to come before Open, which relies on the canvas group found or added there.
 */
#include "ui/menu/leaderboard/LeaderboardTeamButton.h"

#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/menu/leaderboard/ILeaderboardServices.h"
#include "ui/windows/animations/ButtonScaleAnimationComponent.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/menu/clans/ClanInfoWindow.h"

#include <any>
#include <exception>
#include <optional>

namespace ui {

namespace {

using platform::engine::Vector2;
using platform::engine::Vector3;

// Open compares its direction with this; a different vector, say (0, -2), opens the bubble upward.
const Vector2 kDown{0.0f, -1.0f};

// The world position of a rectangle's pivot.
std::optional<Vector3> WorldPivot(const platform::ui::RectTransform& rect) {
    // Goes from the bottom left corner towards the top right by the pivot's share, which suits a
    // rectangle parallel to the world axes. For x from 100 to 300 and a pivot of 0.25 the result
    // is 100 + 200 * 0.25 = 150.
    Vector3 corners[4];
    if (!rect.GetWorldCorners(corners)) return std::nullopt;
    const Vector2 pivot = rect.pivot();
    const Vector3& bottomLeft = corners[0];
    const Vector3& topRight = corners[2];
    return Vector3{bottomLeft.x + (topRight.x - bottomLeft.x) * pivot.x, bottomLeft.y + (topRight.y - bottomLeft.y) * pivot.y,
                   bottomLeft.z};
}

}  // namespace

void LeaderboardTeamButton::Construct(ILeaderboardServices* clansManager, platform::signals::SignalBus& signalBus,
                                      core::ILocalizationSystem* localizationSystem,
                                      MenuWindowManagerMirror* menuWindowManagerMirror) {
    _clansManager = clansManager;
    _signalBus = &signalBus;
    _localizationSystem = localizationSystem;
    _menuWindowManagerMirror = menuWindowManagerMirror;
    if (platform::ui::Button* button = _button.Get()) _click = button->onClick().Add([this] { OnButtonClick(); });
    _canvasGroup = gameObject().GetComponent<platform::ui::CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = &gameObject().AddComponent<platform::ui::CanvasGroup>();
    _rectTransform = gameObject().GetComponent<platform::ui::RectTransform>();
}

void LeaderboardTeamButton::Awake() {
    Localize();
    Close();
}

void LeaderboardTeamButton::Localize() {
    if (_localizationSystem == nullptr) return;
    if (platform::ui::Text* text = _buttonText.Get()) text->SetText(_localizationSystem->_("ui.tabs.clans.info"));
}

bool LeaderboardTeamButton::IsVisible(const platform::ui::RectTransform* anchor, float bottom, float top) const {
    if (anchor == nullptr) return false;
    const std::optional<Vector3> position = WorldPivot(*anchor);
    // Only the height counts, and both bounds are strict: in a viewport from 100 to 500, a pivot
    // at 100 is out.
    return position && position->y > bottom && position->y < top;
}

void LeaderboardTeamButton::Open(platform::ui::RectTransform* upper, platform::ui::RectTransform* lower,
                                 const online::LeaderBoardGroupEntry& entry, Vector2 direction) {
    platform::ui::RectTransform* viewport = _scrollViewport.Get();
    Vector3 corners[4];
    if (viewport == nullptr || !viewport->GetWorldCorners(corners)) return;
    const float bottom = corners[0].y;
    const float top = corners[1].y;
    const bool upperVisible = IsVisible(upper, bottom, top);
    const bool lowerVisible = IsVisible(lower, bottom, top);
    // Tested before Close, so a refused call leaves an open bubble untouched. One visible anchor
    // is enough to go on.
    if (entry.group_id == _description.group_id || (!upperVisible && !lowerVisible)) return;
    Close();
    const bool down = direction == kDown;
    platform::ui::RectTransform* anchor = down ? lower : upper;
    if (anchor != nullptr) PlaceAt(*anchor);
    // Below a row the bubble is mirrored on y. A button nested in it gets the same scale, so the
    // two cancel out, -1 * -1 = 1, and its caption stays upright.
    const Vector3 scale = down ? Vector3{1.0f, -1.0f, 1.0f} : Vector3{1.0f, 1.0f, 1.0f};
    transform().SetLocalScale(scale);
    if (platform::ui::Button* button = _button.Get()) button->transform().SetLocalScale(scale);
    if (ButtonScaleAnimationComponent* press = _scale.Get()) press->SetStartScale(scale);

    _description = entry;
    _canvasGroup->SetInteractable(true);
    if (platform::ui::Button* button = _button.Get()) button->SetInteractable(true);
    platform::tween::Complete(_canvasGroup);
    platform::ui::CanvasGroup* group = _canvasGroup;
    // The group catches the pointer only once the fade has ended, 0.2 seconds after opening.
    platform::tween::DOFade(*group, 1.0f, kFadeSeconds).OnComplete([group] { group->SetBlocksRaycasts(true); });
}

// Moves the button's origin onto the anchor's, by way of the screen because the two may have
// different parents. If a conversion fails, the button stays where it was.
void LeaderboardTeamButton::PlaceAt(const platform::ui::RectTransform& anchor) {
    if (_rectTransform == nullptr) return;
    platform::engine::SceneObject* parent = gameObject().parent();
    const platform::ui::RectTransform* parentRect =
        parent != nullptr ? parent->GetComponent<platform::ui::RectTransform>() : nullptr;
    if (parentRect == nullptr) return;
    const std::optional<Vector2> target = anchor.LocalToScreenPoint({0.0f, 0.0f});
    const std::optional<Vector2> current = _rectTransform->LocalToScreenPoint({0.0f, 0.0f});
    if (!target || !current) return;
    const std::optional<Vector2> to = parentRect->ScreenToLocalPoint(*target);
    const std::optional<Vector2> from = parentRect->ScreenToLocalPoint(*current);
    if (!to || !from) return;
    // The anchored position counts from the rectangle's anchors, so only the difference is added:
    // from (100, 10) to (120, 40) gives a shift of (20, 30).
    _rectTransform->SetAnchoredPosition(_rectTransform->anchoredPosition() + (*to - *from));
}

void LeaderboardTeamButton::Close() {
    if (_canvasGroup != nullptr) {
        // Ended before the values below are written, so that the fade's last alpha or its callback
        // cannot undo them.
        platform::tween::Complete(_canvasGroup);
        _canvasGroup->SetAlpha(0.0f);
        _canvasGroup->SetInteractable(false);
        _canvasGroup->SetBlocksRaycasts(false);
    }
    _description = online::LeaderBoardGroupEntry{};
}

void LeaderboardTeamButton::OnButtonClick() {
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::BonusClick});
    platform::ui::Button* button = _button.Get();
    if (button != nullptr) button->SetInteractable(false);
    if (_clansManager == nullptr) return;
    // Numbers the press. If clan A is asked for as 1, then the bubble opens for B and is pressed
    // as 2, the end of 1 leaves the button disabled.
    const std::uint64_t request = ++_request;
    std::weak_ptr<bool> alive = _alive;
    _clansManager->GetTeamById(_description.group_id)
        .Then([this, alive](const online::TeamDescription& team) {
            // The life check comes first because the id after it is a member. Close empties that
            // id, so an answer arriving after a close no longer matches.
            if (alive.expired() || team.id != _description.group_id) return;
            Close();
            MenuWindowManager* manager = _menuWindowManagerMirror != nullptr ? _menuWindowManagerMirror->GetManager() : nullptr;
            if (manager != nullptr) {
                manager->Show<ClanInfoWindow>({std::any(ClanInfoWindow::WindowParams{team})});
            }
        })
        .Catch([](std::exception_ptr) {})
        .Finally([this, alive, request] {
            // Whatever the answer, the button takes presses again.
            if (alive.expired() || request != _request) return;
            if (platform::ui::Button* pressed = _button.Get()) pressed->SetInteractable(true);
        });
}

void LeaderboardTeamButton::OnDestroy() {
    *_alive = false;
    // Releasing the sole owner expires the weak pointers in a running request, whose callbacks
    // then return without touching the object.
    _alive.reset();
    _click.Reset();
}

void LeaderboardTeamButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_button", _button);
    fields.Field("_buttonText", _buttonText);
    fields.Field("_scrollViewport", _scrollViewport);
    fields.Field("_scale", _scale);
}

}  // namespace ui
