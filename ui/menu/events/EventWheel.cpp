/*
 * Runs a wheel widget with two independent halves, stepping and a countdown. NextState leads to
 * SetState, which either writes the final look at once or builds a tween sequence whose completion
 * callback commits the new step. _isAnimationProcess is the lock: while it is set, further steps
 * are dropped, not queued. Update runs the countdown by polling the event given to
 * SetCurrentEvent. Widget references may be null, and the part that needs a missing one is
 * skipped.
 */
#include "ui/menu/events/EventWheel.h"

#include "core/text/FormatHelper.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/events/IEvent.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/framework/controls/UIProgressBar.h"
#include "ui/hud/panels/HudEase.h"
#include "ui/menu/events/EventClock.h"

#include <string>

namespace ui {

namespace {

// Steps count from 0 in code and from 1 on screen: index 4 prints "5".
void SetNumber(platform::ui::Text* text, int step) {
    if (text != nullptr) text->SetText(std::to_string(step + 1));
}

}  // namespace

void EventWheel::Construct(online::INetworkTimeManager* networkTimeManager,
                           core::ILocalizationSystem* localizationSystem) {
    _networkTimeManager = networkTimeManager;
    _localizationSystem = localizationSystem;
    _currentEvent.reset();
    SetTimerActive(false);
    _isTimerTicking = false;
}

// Null clears the wheel: the timer panel hides and ticking stops. A non-null event starts ticking
// again even if Update had stopped it for a finished one.
void EventWheel::SetCurrentEvent(std::shared_ptr<meta::IEvent> event) {
    _currentEvent = std::move(event);
    SetTimerActive(_currentEvent != nullptr);
    SetTimerTicking(_currentEvent != nullptr);
}

// The switch acts on the text's parent object, so whatever shares that panel goes with it. The
// flag is stored even without a text, because Update tests the flag and not the scene object.
void EventWheel::SetTimerActive(bool active) {
    _isTimerActive = active;
    platform::ui::Text* timer = _timerText.Get();
    if (timer != nullptr && timer->gameObject().parent() != nullptr) timer->gameObject().parent()->SetActive(active);
}

void EventWheel::SetRing(float fill) {
    if (UIProgressBar* ring = _foregroundItemProgressBar.Get()) ring->SetProgress(fill);
}

void EventWheel::SetBorder(float alpha) {
    if (platform::ui::CanvasGroup* border = _foregroundItemBorder.Get()) border->SetAlpha(alpha);
}

void EventWheel::SetState(int stateIndex, bool animated) {
    // _currentStateIndex starts at 0, so SetState(0) on a fresh wheel changes nothing. The range
    // check also protects the angle lookup below.
    if (stateIndex == _currentStateIndex || stateIndex < 0 || stateIndex >= StatesCount() || _isAnimationProcess) return;
    _isAnimationProcess = true;
    SetNumber(_subContainerTextNext.Get(), stateIndex);
    const float angle = _foregroundItemStateAngles[static_cast<std::size_t>(stateIndex)];
    platform::ui::Image* item = _foregroundItemImage.Get();
    if (!animated) {
        if (item != nullptr) item->transform().SetLocalEulerAngles({0, 0, angle});
        SetNumber(_subContainerTextCurrent.Get(), stateIndex);
        // With five angles, index 4 gets a full ring and no border, while 0 to 3 get an empty ring
        // and a visible border. That is why the animated path touches them only when entering or
        // leaving the last step.
        SetRing(IsLast(stateIndex) ? 1.0f : 0.0f);
        SetBorder(IsLast(stateIndex) ? 0.0f : 1.0f);
        _currentStateIndex = stateIndex;
        _isAnimationProcess = false;
        return;
    }
    namespace tw = platform::tween;
    tw::Sequence sequence = tw::Tween::Sequence();
    platform::ui::CanvasGroup* border = _foregroundItemBorder.Get();
    UIProgressBar* ring = _foregroundItemProgressBar.Get();
    platform::ui::Image* ringImage = ring != nullptr ? ring->ForegroundImage() : nullptr;
    // Tests the step being left, since _currentStateIndex keeps the old value until the callback
    // runs. With five steps, going from 4 to 0 takes this branch and going from 3 to 4 takes the
    // later one.
    if (IsLast(_currentStateIndex)) {
        if (border != nullptr) {
            tw::Complete(tw::TweenTarget(border));
            sequence.Append(tw::DOFade(*border, 1.0f, _foregroundBorderVanishDuration).SetTarget(border));
        }
        if (ringImage != nullptr) sequence.Append(tw::DOFillAmount(*ringImage, 0.0f, _foregroundProgressBarSlideDuration));
    }
    if (item != nullptr) {
        tw::Complete(tw::TweenTarget(&item->transform()));
        sequence.Append(tw::DOLocalRotate(item->transform(), {0, 0, angle}, _foregroundStateSwitchDuration)
                            .SetEase(_foregroundStateSwitchEase)
                            .SetTarget(&item->transform()));
    }
    platform::ui::RectTransform* holder = _foregroundItemSubContainer.Get();
    if (holder != nullptr) {
        // A tween still bound to the holder is finished before its position is read; otherwise
        // start could be a point midway through a move.
        tw::Complete(tw::TweenTarget(&holder->transform()));
        const auto start = holder->transform().localPosition();
        sequence.Append(tw::DOLocalMove(holder->transform(), start + platform::engine::Vector3(0, kRollDistance, 0),
                                        _foregroundSubContainerSwitchDuration)
                            .SetEase(_foregroundSubContainerSwitchEase)
                            .SetTarget(&holder->transform()));
    }
    if (IsLast(stateIndex)) {
        if (ringImage != nullptr) sequence.Append(tw::DOFillAmount(*ringImage, 1.0f, _foregroundProgressBarSlideDuration));
        if (border != nullptr) {
            sequence.Append(tw::DOFade(*border, 0.0f, _foregroundBorderVanishDuration).SetTarget(border));
        }
    }
    platform::engine::ObjectRef<platform::ui::RectTransform> holderRef = holder;
    platform::engine::ObjectRef<EventWheel> self = this;
    // The wheel or the holder may be destroyed before the sequence ends, so the callback asks
    // object references again instead of keeping raw pointers.
    sequence.OnComplete([self, holderRef, stateIndex] {
        EventWheel* wheel = self.Get();
        if (wheel == nullptr) return;
        // Undoes the roll: from y = 0 the holder moves to 50 and returns to 0 here. Without this,
        // three steps would leave it at 150. The current label takes the new number in the same
        // callback, so the jump back does not show.
        if (platform::ui::RectTransform* h = holderRef.Get()) {
            h->transform().SetLocalPosition(h->transform().localPosition() -
                                            platform::engine::Vector3(0, kRollDistance, 0));
        }
        SetNumber(wheel->_subContainerTextCurrent.Get(), stateIndex);
        wheel->_currentStateIndex = stateIndex;
        wheel->_isAnimationProcess = false;
    });
    sequence.SetTarget(this);
}

// The modulo wraps last to first: with five steps, (4 + 1) % 5 = 0. The early return prevents a
// modulo by zero when there are no angles. With one angle the result is the current step, which
// SetState ignores.
void EventWheel::NextState(bool animated) {
    if (StatesCount() <= 0) return;
    SetState((_currentStateIndex + 1) % StatesCount(), animated);
}

void EventWheel::Update() {
    if (!_isTimerActive || !_isTimerTicking || _currentEvent == nullptr) return;
    platform::ui::Text* timer = _timerText.Get();
    const core::DateTime now = EventNow(_networkTimeManager);
    core::TimeSpan left{0};
    // For a finished event left keeps its initial zero, and ticking goes off before the text is
    // written, so this frame prints the zero countdown and later ones return at the top.
    if (_currentEvent->IsFinished(now)) {
        _isTimerTicking = false;
    } else {
        left = CountdownSpan(_currentEvent->GetLastTime(now));
    }
    if (timer != nullptr && _localizationSystem != nullptr) {
        timer->SetText(core::FormatHelper::FormatGenericCountDown(*_localizationSystem, left));
    }
}

void EventWheel::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_foregroundItemImage", _foregroundItemImage);
    fields.Field("_foregroundItemSubContainer", _foregroundItemSubContainer);
    fields.Field("_subContainerTextCurrent", _subContainerTextCurrent);
    fields.Field("_subContainerTextNext", _subContainerTextNext);
    fields.Field("_foregroundItemProgressBar", _foregroundItemProgressBar);
    fields.Field("_foregroundItemBorder", _foregroundItemBorder);
    fields.Field("_iconImage", _iconImage);
    fields.Field("_timerText", _timerText);
    fields.Field("_foregroundItemStateAngles", _foregroundItemStateAngles);
    fields.Field("_foregroundStateSwitchDuration", _foregroundStateSwitchDuration);
    fields.Field("_foregroundStateSwitchEase", _foregroundStateSwitchEase);
    fields.Field("_foregroundSubContainerSwitchDuration", _foregroundSubContainerSwitchDuration);
    fields.Field("_foregroundSubContainerSwitchEase", _foregroundSubContainerSwitchEase);
    fields.Field("_foregroundProgressBarSlideDuration", _foregroundProgressBarSlideDuration);
    fields.Field("_foregroundBorderVanishDuration", _foregroundBorderVanishDuration);
}

}  // namespace ui
