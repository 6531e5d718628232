/*
 * Takes one menu hint from request to completion. Show checks the record and starts ShowRoutine,
 * which waits, places the parts in screen pixels and starts the fade-in; OnFadeInComplete places
 * them again and marks the hint as seen, and Hide fades out and reports completion. _showRoutine
 * and _fade hold the work in flight, which Show and Hide settle before they start their own.
 * _playButtonsOff and _visited record how far the current show got, so that Hide undoes and
 * reports no more than that.
 */
#include "story/tutorials/MenuTutorialWindow.h"

#include "analytics/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "story/tutorials/TutorialCompleteSignal.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/level/EnablePlayButtonSignal.h"
#include "ui/windows/managers/WindowManager.h"

#include <cmath>
#include <numbers>

namespace story {
namespace {

using platform::engine::Vector2;
using platform::engine::Vector3;
using platform::ui::RectTransform;
using EUIAudioClip = fx::AudioUIHandler::EUIAudioClip;

constexpr float kFadeSeconds = 0.2f;

// Where a rect's pivot lies on the screen (the window's parts and the
// element are placed pivot on point, in screen pixels).
Vector3 PositionOf(const RectTransform& rect) {
    const std::optional<Vector2> point = rect.LocalToScreenPoint({0, 0});
    // A rect without a screen point yields the zero vector, the same value as a pivot at the
    // screen origin.
    return point ? Vector3{point->x, point->y, 0} : Vector3{};
}

// Shifts the rect by the screen distance still to cover, divided by the parent frame's scale to
// turn pixels into anchored units. With the pivot at x 100, a target of 300 and a scale of 2, the
// anchored x grows by 100.
void SetPosition(RectTransform& rect, const Vector3& position) {
    const std::optional<Vector2> now = rect.LocalToScreenPoint({0, 0});
    const platform::engine::SceneObject* parent = rect.gameObject().transform().parent() != nullptr
                                                      ? &rect.gameObject().transform().parent()->gameObject()
                                                      : nullptr;
    const auto frame = parent != nullptr ? RectTransform::FrameOf(*parent) : std::nullopt;
    // Without a screen point or a parent frame the rect stays where it is; the scale test prevents
    // a division by zero.
    if (!now || !frame || frame->scale.x == 0 || frame->scale.y == 0) return;
    const Vector2 anchored = rect.anchoredPosition();
    rect.SetAnchoredPosition(
        {anchored.x + (position.x - now->x) / frame->scale.x, anchored.y + (position.y - now->y) / frame->scale.y});
}

// The rotation about the view axis that turns the arrow's down-right
// diagonal (right minus up) along `direction`; none for no direction.
float ArrowAngle(const Vector3& direction) {
    // Without this test Center, whose direction is zero, would still be turned by the 45 degrees
    // added below.
    if (direction.x == 0 && direction.y == 0) return 0;
    const float degrees = std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>;
    // The diagonal itself lies at -45 degrees, hence the added 45: RightDown (1, -1) gives -45 +
    // 45 = 0, and Up (0, 1) gives 90 + 45 = 135.
    return degrees + 45.0f;
}

void RewindTrack(platform::anim::SkeletonGraphic& arrow) {
    if (platform::anim::AnimationState* state = arrow.animationState()) {
        if (platform::anim::TrackEntry* track = state->GetCurrent(0)) track->SetTrackTime(0);
    }
}

}  // namespace

void MenuTutorialWindow::Construct(ui::WindowManager& windowManager, app::AsyncManager& asyncManager) {
    _asyncManager = &asyncManager;
    // Transparent and out of raycasts from the start, so the window catches no taps before its
    // first show. The inherited _canvasGroup is used unchecked and must be set by now.
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
    if (auto* arrow = _arrow.Get()) _arrowRect = arrow->gameObject().GetComponent<RectTransform>();
    windowManager.RegisterWindow(*this);
}

void MenuTutorialWindow::Initialize() {
    BaseWindow::Initialize();
    if (ui::UIButton2022* close = _closeButton.Get()) {
        _closeClick = close->onClick().Add([this] {
            OnCloseClick();
            // Fired here and not in OnCloseClick, so the back key, which calls OnCloseClick
            // directly, skips this signal.
            if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{EUIAudioClip::ButtonClick});
        });
    }
}

void MenuTutorialWindow::Dispose() {
    _closeClick = {};
    // The routine belongs to the AsyncManager, so it would outlive this step and resume on a
    // disposed window if it were not stopped.
    if (_asyncManager != nullptr && !_showRoutine.IsEmpty()) _asyncManager->StopRoutine(_showRoutine);
    _showRoutine = {};
    BaseWindow::Dispose();
}

void MenuTutorialWindow::Show(std::vector<std::any> args) {
    std::shared_ptr<MenuTutorialWindowParams> params;
    if (!args.empty()) {
        // The pointer form of any_cast gives null on another type instead of throwing, so a wrong
        // argument is treated like a missing record.
        if (const auto* given = std::any_cast<std::shared_ptr<MenuTutorialWindowParams>>(&args.front())) params = *given;
    }
    // A hide still fading out would switch this show off when it ends.
    if (_fade.IsActive()) _fade.Complete(true);
    // Replaced only after the pending fade was completed: the last step of a hide sends
    // _tutorialWindowParams and has to send the previous record.
    _tutorialWindowParams = params;
    if (params == nullptr || params->Object.Get() == nullptr) {
        // Nothing to point at: shown as nothing, and the queue goes on.
        core::LogSystem::Error(params == nullptr ? std::string("[MenuTutorialWindow] Shown without a tutorial")
                                                 : "[MenuTutorialWindow] The element of tutorial " +
                                                       params->IdTutorial + " is missing");
        // No fade runs on this path, so completion is sent directly; the record in the signal can
        // be null.
        if (_signalBus != nullptr) _signalBus->TryFire(TutorialCompleteSignal{params});
        return;
    }
    OnShowBegin(args);
    // Stays false until the delay is over, so a show hidden while waiting reports no time spent.
    _visited = false;
    if (ui::UIButton2022* close = _closeButton.Get()) close->SetInteractable(true);
    if (_asyncManager != nullptr && !_showRoutine.IsEmpty()) _asyncManager->StopRoutine(_showRoutine);
    _showRoutine = _asyncManager->StartRoutine(ShowRoutine(params));
}

// The record is taken by value, so the coroutine keeps it alive across the delay even if
// _tutorialWindowParams changes meanwhile.
platform::routines::Routine MenuTutorialWindow::ShowRoutine(std::shared_ptr<MenuTutorialWindowParams> params) {
    transform().SetAsLastSibling();
    co_await platform::routines::WaitForSeconds(params->ShowDelay);
    RectTransform* element = params->Object.Get();
    if (element == nullptr) {
        // Gone during the delay: as a missing element.
        _showRoutine = {};
        core::LogSystem::Error("[MenuTutorialWindow] The element of tutorial " + params->IdTutorial + " is missing");
        // Hide stops whatever _showRoutine still holds; the handle was cleared above so that this
        // coroutine does not stop itself.
        _windowManager->Hide(*this);
        co_return;
    }
    if (_signalBus != nullptr) _signalBus->TryFire(ui::EnablePlayButtonSignal{false});
    _playButtonsOff = true;
    const Vector3 direction = GetNormalDirection(params->Align);
    // The arrow stays off during the fade-in; OnFadeInComplete turns it on.
    SetArrowVisible(false);
    if (auto* text = _tutorialText.Get()) {
        // IdTutorial serves as the text key too, and is shown as it is when there is no
        // localisation system.
        text->SetText(_localizationSystem != nullptr ? _localizationSystem->_(params->IdTutorial) : params->IdTutorial);
    }
    const Vector3 at = PositionOf(*element);
    if (RectTransform* back = _back.Get()) {
        SetPosition(*back, at + params->Offset);
        back->transform().SetLocalScale({params->SizeHole, params->SizeHole, params->SizeHole});
    }
    // Distance from the element to the arrow: half the arrow's extent plus a gap of 100. With
    // Align Right, an arrow 80 wide and a text 400 wide, d is 140, and the text's pivot goes 140 +
    // 200 = 340 to the right of the element.
    const float d = (_arrowRect != nullptr ? GetOffset(params->Align, *_arrowRect) : 0.0f) * 0.5f + 100.0f;
    const float e = _content.Get() != nullptr ? GetOffset(params->Align, *_content.Get()) : 0.0f;
    if (_arrowRect != nullptr) {
        SetPosition(*_arrowRect, at + direction * d + params->Offset);
        _arrowRect->transform().SetLocalEulerAngles({0, 0, ArrowAngle(direction)});
    }
    if (RectTransform* content = _content.Get()) SetPosition(*content, at + direction * (d + e * 0.5f));

    if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->ScreenVisit(analytics::EScreenType::MenuTutorial);
    _visited = true;
    _spentTime = platform::engine::Time::realtimeSinceStartup();
    gameObject().SetActive(true);
    _canvasGroup->SetInteractable(true);
    _canvasGroup->SetBlocksRaycasts(true);
    // Tweens left on the canvas group or the transform finish first, so that none competes with
    // the new fade.
    platform::tween::Complete(platform::tween::TweenTarget(_canvasGroup));
    platform::tween::Complete(platform::tween::TweenTarget(&transform()));
    _fade = platform::tween::DOFade(*_canvasGroup, 1, kFadeSeconds).OnComplete([this] { OnFadeInComplete(); });
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{EUIAudioClip::TutorialOpen});
    _showRoutine = {};
}

// Places the cut-out and arrow afresh from the element's present position, since it may have moved
// during the fade.
void MenuTutorialWindow::OnFadeInComplete() {
    SetArrowVisible(true);
    const std::shared_ptr<MenuTutorialWindowParams>& params = _tutorialWindowParams;
    RectTransform* element = params != nullptr ? params->Object.Get() : nullptr;
    // Returning here also skips the save below: a hint whose element vanished during the fade is
    // not marked as seen.
    if (element == nullptr) return;
    const Vector3 at = PositionOf(*element);
    if (RectTransform* back = _back.Get()) SetPosition(*back, at + params->Offset);
    if (_arrowRect != nullptr && _content.Get() != nullptr) {
        // The arrow ends 30% of the way from the element to the text. With the element at x 100
        // and the text at 440 that is 132 + 70 = 202, before the offset.
        SetPosition(*_arrowRect, PositionOf(*_content.Get()) * 0.3f + at * 0.7f + params->Offset);
    }
    if (_saveManager != nullptr) {
        if (save::ISaveStorage* profile = _saveManager->GetActiveStorage()) {
            profile->SetIsTutorialAlreadyVisible(params->IdTutorial);
        }
    }
}

void MenuTutorialWindow::SetArrowVisible(bool visible) {
    platform::anim::SkeletonGraphic* arrow = _arrow.Get();
    if (arrow == nullptr) return;
    arrow->SetEnabled(visible);
    // Rewound when hidden as well as when shown, so the animation begins from its start at the
    // next appearance.
    RewindTrack(*arrow);
}

void MenuTutorialWindow::GivePlayButtonsBack() {
    if (!_playButtonsOff) return;
    // Cleared before firing, so that OnCloseClick followed by Hide gives the buttons back once.
    _playButtonsOff = false;
    if (_signalBus != nullptr) _signalBus->TryFire(ui::EnablePlayButtonSignal{true});
}

void MenuTutorialWindow::OnCloseClick() {
    if (_tutorialWindowParams != nullptr && _tutorialWindowParams->Callback) _tutorialWindowParams->Callback();
    GivePlayButtonsBack();
    // Keeps a second tap during the fade-out from running the Callback again; the next Show makes
    // the button interactable once more.
    if (ui::UIButton2022* close = _closeButton.Get()) close->SetInteractable(false);
    BaseWindow::OnCloseClick();
}

bool MenuTutorialWindow::OnBackButton() {
    OnCloseClick();
    return false;
}

void MenuTutorialWindow::Hide() {
    // A show still waiting out its delay never comes up.
    if (_asyncManager != nullptr && !_showRoutine.IsEmpty()) _asyncManager->StopRoutine(_showRoutine);
    _showRoutine = {};
    GivePlayButtonsBack();
    OnHideBegin();
    if (_visited && _gameAnalyticsGroup != nullptr) {
        const float seconds = platform::engine::Time::realtimeSinceStartup() - _spentTime;
        // Rounded to whole seconds: 12.6 becomes 13, while a tie such as 2.5 goes to the even 2 in
        // the default rounding mode.
        _gameAnalyticsGroup->ScreenSpentTime(analytics::EScreenType::MenuTutorial,
                                             static_cast<int>(std::nearbyint(seconds)));
    }
    if (_arrowRect != nullptr) platform::tween::Kill(platform::tween::TweenTarget(_arrowRect));
    if (auto* arrow = _arrow.Get()) arrow->SetEnabled(false);
    // A fade-in cut short ends without its last step.
    if (_fade.IsActive()) _fade.Complete(false);
    platform::tween::Complete(platform::tween::TweenTarget(_canvasGroup));
    _fade = platform::tween::DOFade(*_canvasGroup, 0, kFadeSeconds).OnComplete([this] {
        _canvasGroup->SetInteractable(false);
        _canvasGroup->SetBlocksRaycasts(false);
        gameObject().SetActive(false);
        if (_arrowRect != nullptr) {
            // The arrow goes back to the text, unrotated, so the next show does not inherit this
            // one's pose.
            if (RectTransform* content = _content.Get()) SetPosition(*_arrowRect, PositionOf(*content));
            _arrowRect->transform().SetLocalEulerAngles({0, 0, 0});
        }
        _visited = false;
        BaseWindow::OnHideComplete();
        // Sent last, when the window is already inactive and its hide complete, because a receiver
        // may ask for the next show at once. It is sent for a show that was stopped during its
        // delay too.
        if (_signalBus != nullptr) _signalBus->TryFire(TutorialCompleteSignal{_tutorialWindowParams});
    });
}

// The diagonals are not unit length: (1, -1) moves a part by the full distance on both axes.
// Center gives zero, which leaves the parts on the element.
Vector3 MenuTutorialWindow::GetNormalDirection(EAlign align) {
    switch (align) {
        case EAlign::Right: return {1, 0, 0};
        case EAlign::Left: return {-1, 0, 0};
        case EAlign::Up: return {0, 1, 0};
        case EAlign::Down: return {0, -1, 0};
        case EAlign::RightDown: return {1, -1, 0};
        case EAlign::LeftDown: return {-1, -1, 0};
        case EAlign::RightUp: return {1, 1, 0};
        case EAlign::LeftUp: return {-1, 1, 0};
        default: return {0, 0, 0};
    }
}

// The extent of a rect along the given side. A rect of 60 by 80 gives 60 for Right, 80 + 25 = 105
// for Up and half its diagonal, 50, for RightUp; ShowRoutine halves the result once more.
float MenuTutorialWindow::GetOffset(EAlign align, const RectTransform& rect) {
    const platform::engine::Rect size = rect.rect();
    switch (align) {
        case EAlign::Right:
        case EAlign::Left: return size.width;
        case EAlign::Up:
        case EAlign::Down: return size.height + 25.0f;
        case EAlign::RightDown:
        case EAlign::LeftDown:
        case EAlign::RightUp:
        case EAlign::LeftUp: return 0.5f * std::sqrt(size.width * size.width + size.height * size.height);
        default: return 0;
    }
}

void MenuTutorialWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_closeButton", _closeButton);
    fields.Field("_tutorialText", _tutorialText);
    fields.Field("_arrow", _arrow);
    fields.Field("_content", _content);
    fields.Field("_back", _back);
}

}  // namespace story
