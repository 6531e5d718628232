/*
 * Slides a warning bubble in from the left and fades its body in once the slide has ended.
 * Construct measures the resting place and derives the hidden one, and Show and Hide then move the
 * bubble between the two, so Construct has to run first. The slide is a tween targeted at the
 * transform and the fade one targeted at the canvas group, which lets each be stopped without
 * touching the other. IsReadyToShow only answers whether there is progress to warn about; it
 * changes nothing.
 */
#include "ui/windows/level/EventResultBubble.h"

#include "meta/rewards/IEventLevelHandler.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/hud/panels/HudEase.h"

namespace ui {

void EventResultBubble::Construct(platform::signals::SignalBus& signalBus, meta::IEventLevelHandler* eventLevelHandler,
                                  save::ISaveManager* saveManager) {
    _signalBus = &signalBus;
    _eventLevelHandler = eventLevelHandler;
    _saveManager = saveManager;
    if (platform::ui::CanvasGroup* body = _bubbleCanvasGroup.Get()) {
        body->SetAlpha(0.0f);
        // From here on the body's object stays active and its alpha alone decides whether it is
        // seen.
        body->gameObject().SetActive(true);
    }
    _rectTransform = gameObject().GetComponent<platform::ui::RectTransform>();
    // The interface places a rectangle by its anchored position; a plain object by its local one.
    if (_rectTransform != nullptr) {
        const auto anchored = _rectTransform->anchoredPosition();
        _defaultLocalPosition = {anchored.x, anchored.y, 0.0f};
    } else {
        _defaultLocalPosition = transform().localPosition();
    }
    const float width = _rectTransform != nullptr ? _rectTransform->rect().width : 0.0f;
    // The hidden place lies one own width to the left: resting at x 40 with a width of 300 gives
    // -260. A plain object counts as width 0, so its two places coincide.
    _hidedLocalPosition = {_defaultLocalPosition.x - width, _defaultLocalPosition.y, _defaultLocalPosition.z};
    Hide();
}

void EventResultBubble::Place(const platform::engine::Vector3& position) {
    if (_rectTransform != nullptr) {
        _rectTransform->SetAnchoredPosition({position.x, position.y});
    } else {
        transform().SetLocalPosition(position);
    }
}

platform::engine::Vector3 EventResultBubble::Position() const {
    if (_rectTransform == nullptr) return transform().localPosition();
    const auto anchored = _rectTransform->anchoredPosition();
    return {anchored.x, anchored.y, 0.0f};
}

void EventResultBubble::Hide() {
    ToggleBubble(false, false);
    gameObject().SetActive(false);
    // Killed before Place, because a slide still running would carry the bubble away from the
    // hidden position again.
    platform::tween::Kill(platform::tween::TweenTarget(&transform()));
    Place(_hidedLocalPosition);
}

void EventResultBubble::Show(bool animated) {
    gameObject().SetActive(true);
    // Finishes a slide still under way, so that two never move the bubble at once.
    platform::tween::Complete(platform::tween::TweenTarget(&transform()));
    if (!animated) {
        Place(_defaultLocalPosition);
        ToggleBubble(true, false);
        return;
    }
    platform::tween::Tween move =
        _rectTransform != nullptr
            ? platform::tween::DOAnchorPos(*_rectTransform, {_defaultLocalPosition.x, _defaultLocalPosition.y},
                                           _showAnimationTime)
            : platform::tween::DOLocalMove(transform(), _defaultLocalPosition, _showAnimationTime);
    // The transform is set as target so that Hide and the next Show can find this sequence. With
    // the default times the body is fully opaque one second after the call: 0.5 for the slide,
    // then 0.5 for the fade.
    platform::tween::Tween::Sequence()
        .Append(move.SetEase(_ease))
        .OnComplete([this] { ToggleBubble(true, true); })
        .SetTarget(&transform());
}

void EventResultBubble::ToggleBubble(bool visible, bool animated) {
    platform::ui::CanvasGroup* body = _bubbleCanvasGroup.Get();
    if (body == nullptr) return;
    const float alpha = visible ? 1.0f : 0.0f;
    if (!animated) {
        // A fade in progress would overwrite the alpha set on the next line.
        platform::tween::Kill(platform::tween::TweenTarget(body));
        body->SetAlpha(alpha);
        return;
    }
    platform::tween::Complete(platform::tween::TweenTarget(body));
    platform::tween::DOFade(*body, alpha, kFadeSeconds).SetTarget(body);
}

// Either reason is enough: with nothing collected, a Strike5 level still answers true. A missing
// handler, save manager or profile counts as no reason.
bool EventResultBubble::IsReadyToShow() const {
    if (_eventLevelHandler != nullptr && _eventLevelHandler->isInitialized() && _eventLevelHandler->collectCount() > 0) {
        return true;
    }
    const save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    return profile != nullptr && profile->GetTypeLevel() == save::ELevelType::Strike5;
}

bool EventResultBubble::IsShowing() const { return gameObject().activeSelf(); }

void EventResultBubble::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_bubbleCanvasGroup", _bubbleCanvasGroup);
    fields.Field("_showAnimationTime", _showAnimationTime);
    fields.Field("_ease", _ease);
}

}  // namespace ui
