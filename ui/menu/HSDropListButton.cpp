/*
 * Moves a strip of buttons in and out with tweens. _isVisible is the state being headed for: Show
 * and Hide flip it before the first tween starts, not when the last one ends. A tap switches taps
 * off and calls one of the two; the last completion callback, or an early return when nothing has
 * to move, switches them on again. Opening scales the background up and then runs RollOutButtons;
 * closing shrinks the strip before the background.
 */
#include "ui/menu/HSDropListButton.h"

#include "devtools/DevModeChangedSignal.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>
#include <memory>

namespace ui {

namespace tween = platform::tween;
using platform::engine::Vector2;

void DescribeFields(platform::engine::FieldVisitor& fields, HSDropListButton::DropButtonSettings& entry) {
    fields.Field("isAvailable", entry.isAvailable);
    fields.Field("RectTransform", entry.RectTransform);
    fields.Field("CanvasGroup", entry.CanvasGroup);
    fields.Field("HSButton", entry.HSButton);
}

bool HSDropListButton::DropButtonSettings::IsValid() const {
    return RectTransform.Get() != nullptr && CanvasGroup.Get() != nullptr && HSButton.Get() != nullptr;
}

HSDropListButton::HSDropListButton() {
    // Size of the rolled-in strip. Each shown button adds 100 to the width, so two buttons open it
    // to 305.
    _dropTransformDefaultSizeDelta = Vector2{105.0f, 100.0f};
}

bool HSDropListButton::IsDropButtonSettingsValid() const {
    // all_of is true for an empty list, hence the separate test.
    return !_dropButtonSettings.empty() && std::all_of(_dropButtonSettings.begin(), _dropButtonSettings.end(),
                                                       [](const DropButtonSettings& s) { return s.IsValid(); });
}

bool HSDropListButton::IsOffered(const DropButtonSettings& entry) const {
    const HomeScreenButton* button = entry.HSButton.Get();
    return entry.isAvailable && button != nullptr && button->IsAvailable();
}

bool HSDropListButton::IsShown(const DropButtonSettings& entry) const {
    // The debug flag lets through entries whose button is missing or unavailable, but not those
    // with isAvailable off. IsEmpty and the badge ask IsOffered, so the flag changes which buttons
    // are laid out, not whether the drop button is active.
    return IsOffered(entry) || (entry.isAvailable && _debugIgnoreHSButtonAviability);
}

bool HSDropListButton::IsEmpty() const {
    return std::none_of(_dropButtonSettings.begin(), _dropButtonSettings.end(),
                        [this](const DropButtonSettings& e) { return IsOffered(e); });
}

int HSDropListButton::CountNotifications() const {
    int sum = 0;
    for (const DropButtonSettings& entry : _dropButtonSettings) {
        // IsOffered has already ruled out a null HSButton.
        if (IsOffered(entry)) sum += entry.HSButton.Get()->CountNotifications();
    }
    return sum;
}

void HSDropListButton::OnCreated() {
    if (!platform::engine::Application::isEditor()) _debugIgnoreHSButtonAviability = false;
    HomeScreenButton::OnCreated();
    gameObject().SetActive(!IsEmpty());
    // Works because _isVisible starts as true; otherwise Hide would return before it resets the
    // strip, the buttons and the background.
    Hide(false);
    if (_signalBus != nullptr && _signalBus->IsDeclared<devtools::DevModeChangedSignal>()) {
        _devModeChanged = _signalBus->Subscribe<devtools::DevModeChangedSignal>(
            [this](const devtools::DevModeChangedSignal& s) { OnDevModeChanged(s); });
    }
}

void HSDropListButton::OnDestroyed() {
    HomeScreenButton::OnDestroyed();
    _devModeChanged = {};
}

void HSDropListButton::OnDevModeChanged(const devtools::DevModeChangedSignal&) {
    // The offered buttons may differ after the change, so the drop button's own activity is
    // decided again and an open list closes without tweens.
    gameObject().SetActive(!IsEmpty());
    Hide(false);
}

void HSDropListButton::OnButtonClick() {
    UpdateNotification();
    // Has to come before Show and Hide, since their early returns switch taps on again.
    SetInteractable(false);
    if (_isVisible) {
        Hide(true);
    } else {
        Show(true);
    }
}

void HSDropListButton::OnWindowShow(const WindowShowSignal&) { Hide(true); }

void HSDropListButton::OnWindowHide(const WindowHideSignal&) {
    // Hide refreshes the badge only when it really rolls the list in, so a list that is already
    // closed needs this call.
    UpdateNotification();
    Hide(true);
}

void HSDropListButton::RollOutButtons() {
    // Counts shown entries only, so skipped ones leave no gap: with the first and third entries
    // shown, the targets are x = 100 and x = 200.
    int i = 0;
    for (DropButtonSettings& entry : _dropButtonSettings) {
        platform::ui::RectTransform* rect = entry.RectTransform.Get();
        if (rect == nullptr || !IsShown(entry)) continue;
        platform::ui::CanvasGroup* group = entry.CanvasGroup.Get();
        if (group != nullptr) group->SetAlpha(0.0f);
        rect->gameObject().SetActive(true);
        tween::Complete(*rect);
        if (group != nullptr) tween::Complete(*group);
        tween::DOAnchorPos(*rect, Vector2{100.0f * static_cast<float>(i) + 100.0f, 0.0f}, _dropButtonShowDuration);
        // The fade takes 0.8 of the slide, 0.28 s at the default 0.35, so the button is opaque
        // before it arrives.
        if (group != nullptr) tween::DOFade(*group, 1.0f, 0.8f * _dropButtonShowDuration);
        ++i;
    }
    platform::ui::RectTransform* strip = _dropListRectTransform.Get();
    // The tween may outlast the button, so the callback looks it up when it runs instead of
    // keeping a raw pointer.
    platform::engine::ObjectRef<HSDropListButton> self(this);
    auto done = [self] {
        if (HSDropListButton* live = self.Get()) live->SetInteractable(true);
    };
    // Without a strip there is no size tween whose end could report back, so taps return right
    // away.
    if (strip == nullptr) {
        done();
        return;
    }
    const Vector2 size = strip->sizeDelta();
    tween::DOSizeDelta(*strip, Vector2{size.x + 100.0f * static_cast<float>(i), size.y}, _dropButtonShowDuration)
        .OnComplete(done);
}

void HSDropListButton::Show(bool animated) {
    // Laying the buttons out again would widen the strip a second time. Taps are released because
    // OnButtonClick may have switched them off.
    if (_isVisible) {
        SetInteractable(true);
        return;
    }
    _isVisible = true;
    platform::ui::RectTransform* background = _dropListBackgroundRectTransform.Get();
    if (background != nullptr) background->gameObject().SetActive(true);
    if (animated) {
        platform::engine::ObjectRef<HSDropListButton> self(this);
        if (background == nullptr) {
            RollOutButtons();
            return;
        }
        background->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
        tween::Complete(background->transform());
        // The buttons wait for the background to reach full size, so opening takes 0.35 + 0.35 =
        // 0.7 s with the default durations.
        tween::DOScale(background->transform(), 1.0f, _dropListBackgroundShowDuration).OnComplete([self] {
            if (HSDropListButton* live = self.Get()) live->RollOutButtons();
        });
        return;
    }
    int i = 0;
    platform::ui::RectTransform* strip = _dropListRectTransform.Get();
    for (DropButtonSettings& entry : _dropButtonSettings) {
        platform::ui::RectTransform* rect = entry.RectTransform.Get();
        if (rect == nullptr || !IsShown(entry)) continue;
        // Same slots as in RollOutButtons, set directly. Neither alpha nor background scale is set
        // on this path, which is why an animated Hide leaves both at 1.
        rect->SetAnchoredPosition(Vector2{100.0f * static_cast<float>(i) + 100.0f, 0.0f});
        rect->gameObject().SetActive(true);
        if (strip != nullptr) strip->SetSizeDelta(strip->sizeDelta() + Vector2{100.0f, 0.0f});
        ++i;
    }
    SetInteractable(true);
}

void HSDropListButton::Hide(bool animated) {
    if (!_isVisible) {
        SetInteractable(true);
        return;
    }
    _isVisible = false;
    platform::ui::RectTransform* strip = _dropListRectTransform.Get();
    platform::ui::RectTransform* background = _dropListBackgroundRectTransform.Get();
    if (!animated) {
        // IsShown is not asked when closing: an entry may have become unavailable since the list
        // opened, so every entry with a rectangle is put back.
        for (DropButtonSettings& entry : _dropButtonSettings) {
            platform::ui::RectTransform* rect = entry.RectTransform.Get();
            if (rect == nullptr) continue;
            tween::Complete(*rect);
            rect->SetAnchoredPosition(Vector2{0.0f, 0.0f});
            rect->gameObject().SetActive(false);
        }
        if (strip != nullptr) strip->SetSizeDelta(_dropTransformDefaultSizeDelta);
        if (background != nullptr) background->gameObject().SetActive(false);
        UpdateNotification();
        return;
    }
    for (DropButtonSettings& entry : _dropButtonSettings) {
        platform::ui::RectTransform* rect = entry.RectTransform.Get();
        if (rect == nullptr) continue;
        tween::Complete(*rect);
        platform::engine::ObjectRef<platform::ui::RectTransform> rectRef(rect);
        platform::engine::ObjectRef<platform::ui::CanvasGroup> groupRef(entry.CanvasGroup.Get());
        tween::DOAnchorPos(*rect, Vector2{0.0f, 0.0f}, _dropButtonShowDuration).OnComplete([rectRef, groupRef] {
            if (platform::ui::RectTransform* live = rectRef.Get()) live->gameObject().SetActive(false);
            // The fade is shorter than the slide and has ended by now, so it cannot overwrite this
            // value.
            if (platform::ui::CanvasGroup* group = groupRef.Get()) group->SetAlpha(1.0f);
        });
        if (platform::ui::CanvasGroup* group = entry.CanvasGroup.Get()) {
            tween::DOFade(*group, 0.0f, 0.8f * _dropButtonShowDuration);
        }
    }
    platform::engine::ObjectRef<HSDropListButton> self(this);
    platform::engine::ObjectRef<platform::ui::RectTransform> backgroundRef(background);
    auto end = [self, backgroundRef] {
        if (platform::ui::RectTransform* live = backgroundRef.Get()) {
            live->gameObject().SetActive(false);
            live->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        if (HSDropListButton* button = self.Get()) {
            button->UpdateNotification();
            button->SetInteractable(true);
        }
    };
    tween::Sequence sequence = tween::Tween::Sequence();
    if (strip != nullptr) {
        tween::Complete(*strip);
        // Appended tweens run one after the other: the strip shrinks while the buttons slide home,
        // then the background scales to 0.
        sequence.Append(tween::DOSizeDelta(*strip, _dropTransformDefaultSizeDelta, _dropButtonShowDuration));
    }
    if (background != nullptr) {
        sequence.Append(tween::DOScale(background->transform(), 0.0f, _dropListBackgroundShowDuration));
    }
    sequence.SetTarget(&gameObject());
    sequence.OnComplete(end);
}

void HSDropListButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    HomeScreenButton::DescribeFields(fields);
    // The open state and the rolled-in size are not described, so the visitor sees neither.
    fields.Field("_dropListRectTransform", _dropListRectTransform);
    fields.Field("_dropListBackgroundRectTransform", _dropListBackgroundRectTransform);
    fields.Field("_dropListBackgroundShowDuration", _dropListBackgroundShowDuration);
    fields.Field("_dropButtonShowDuration", _dropButtonShowDuration);
    fields.Field("_dropButtonSettings", _dropButtonSettings);
    fields.Field("_debugIgnoreHSButtonAviability", _debugIgnoreHSButtonAviability);
}

}  // namespace ui
