/*
 * Slides the home screen's items away and switches the blur on when a window asks for it, and
 * brings the items back when no showing window does. Initialize measures each item's two positions
 * and subscribes to the window signals, whose handlers call SetBlur and SetUIVisibility.
 * _uiVisibility is the state being headed for, and _sequence holds the last combined animation,
 * which is completed before a new one is built. Construct has to come before Initialize, as it
 * supplies the signal bus.
 */
#include "ui/menu/HomeScreen.h"

#include "core/text/EnumInfo.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/meta/TypeName.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/hud/panels/HudEase.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

#include <stdexcept>
#include <typeinfo>

CORE_ENUM_MEMBERS(ui::UiItemAnimationType, None, Move)

namespace ui {

namespace tween = platform::tween;
using platform::engine::Vector3;

void DescribeFields(platform::engine::FieldVisitor& fields, HidingUiItemsSettings& item) {
    // The visible and hidden positions are not among the fields, as Initialize computes them.
    fields.Field("RectTransform", item.RectTransform);
    fields.Field("CanvasGroup", item.CanvasGroup);
    fields.Field("AnimationType", item.AnimationType);
    fields.Field("Duration", item.Duration);
    fields.Field("ShowDelay", item.ShowDelay);
    fields.Field("HideDelay", item.HideDelay);
    fields.Field("HideOffset", item.HideOffset);
    fields.Field("Ease", item.Ease);
    fields.Field("Direction", item.Direction);
    fields.Field("IgnoreWindowsIn", item.IgnoreWindowsIn);
    fields.Field("IgnoreWindowsOut", item.IgnoreWindowsOut);
}

void HomeScreen::Construct(platform::signals::SignalBus& signalBus, WindowManager& windowManager,
                           MenuWindowManager& menuWindowManager) {
    _signalBus = &signalBus;
    _windowManager = &windowManager;
    _menuWindowManager = &menuWindowManager;
    platform::ui::CanvasGroup* blur = _blurContent.Get();
    // The blur is mandatory, while items without a rectangle are merely skipped later.
    if (blur == nullptr) throw std::runtime_error("[HomeScreen] Blur content not found");
    blur->SetAlpha(1.0f);
    blur->gameObject().SetActive(false);
    _uiVisibility = true;
}

void HomeScreen::Initialize() {
    for (HidingUiItemsSettings& item : _hidingUiItems) {
        platform::ui::RectTransform* rect = item.RectTransform.Get();
        if (rect == nullptr) continue;
        // Must run while the item stands at its visible place, since the present position is taken
        // as that. An item at y = 50 with height 200 and Direction (0, -1) gets a hidden y of
        // -150.
        item.VisibleLocalPosition = rect->transform().localPosition();
        const platform::engine::Rect bounds = rect->rect();
        item.UnVisibleLocalPosition = item.VisibleLocalPosition +
                                      Vector3{item.Direction.x * bounds.width, item.Direction.y * bounds.height, 0.0f};
    }
    if (_signalBus == nullptr) return;
    _windowShow = _signalBus->Subscribe<WindowShowSignal>(
        [this](const WindowShowSignal& s) { OnWindowShow(s.Window, s.IsBlur, s.IsHideMenuUI); });
    _windowHide = _signalBus->Subscribe<WindowHideSignal>([this](const WindowHideSignal& s) { OnWindowHide(s.Window); });
}

void HomeScreen::OnDestroy() {
    // The handlers capture this, so the subscriptions must not outlive the object.
    _windowShow = {};
    _windowHide = {};
}

bool HomeScreen::IsBlurOn() const {
    const platform::ui::CanvasGroup* blur = _blurContent.Get();
    return blur != nullptr && blur->gameObject().activeSelf();
}

void HomeScreen::SetBlur(bool on) {
    if (platform::ui::CanvasGroup* blur = _blurContent.Get()) blur->gameObject().SetActive(on);
}

void HomeScreen::OnWindowShow(IWindow* window, bool isBlur, bool isHideMenuUI) {
    if (!_uiVisibility) return;
    if (isBlur) SetBlur(true);
    if (isHideMenuUI) SetUIVisibility(false, window);
}

void HomeScreen::OnWindowHide(IWindow* window) {
    bool blur = false;
    bool hide = false;
    // Asks what is still showing in both managers instead of counting signals, so the UI stays
    // hidden as long as another window wants it. Blur and hiding are judged separately. The cast
    // gives both pointers the single type the braced list needs.
    for (const WindowManager* manager : {_windowManager, static_cast<WindowManager*>(_menuWindowManager)}) {
        if (manager == nullptr) continue;
        for (const IWindow* showing : manager->GetShowingWindows()) {
            blur = blur || showing->IsBlurOnShow();
            hide = hide || showing->IsHideMenuUIOnShow();
        }
    }
    if (!blur) SetBlur(false);
    if (!hide) SetUIVisibility(true, window);
}

std::string HomeScreen::WindowTypeName(const IWindow& window) {
    // A class name of ChestWindow gives ui::ChestWindow, the form the ignore lists are matched
    // against.
    if (!window.WindowClass().empty()) return "ui::" + std::string(window.WindowClass());
    return std::string(platform::meta::TypeName(typeid(window)));
}

void HomeScreen::SetUIVisibility(bool visible, IWindow* window) {
    if (visible == _uiVisibility) return;
    // Set even when there are no items, since OnWindowShow tests it.
    _uiVisibility = visible;
    if (_hidingUiItems.empty()) return;
    const std::string typeName = window != nullptr ? WindowTypeName(*window) : std::string();
    // The items' tweens run inside the last combined sequence: completing it ends them.
    if (_sequence.IsActive()) _sequence.Complete(true);
    tween::Sequence combined = tween::Tween::Sequence();
    combined.SetTarget(&gameObject());
    for (HidingUiItemsSettings& item : _hidingUiItems) {
        platform::ui::RectTransform* rect = item.RectTransform.Get();
        if (rect == nullptr) continue;
        platform::engine::SceneObject& object = rect->gameObject();
        bool ignored = false;
        // An entry matches as part of the name, so Chest matches ui::ChestWindow. Empty entries
        // are skipped because find would report them in every name. With no window the name is
        // empty and no entry matches.
        for (const std::string& entry : visible ? item.IgnoreWindowsOut : item.IgnoreWindowsIn) {
            if (!entry.empty() && typeName.find(entry) != std::string::npos) ignored = true;
        }
        // Being ignored concerns the animation only: the item still goes on or off, but at once.
        if (item.AnimationType == UiItemAnimationType::None || ignored) {
            object.SetActive(visible);
            continue;
        }
        // An item that was switched off without being moved is already in place, so there is
        // nothing to animate.
        if (visible && !object.activeSelf() && rect->transform().localPosition() == item.VisibleLocalPosition) {
            object.SetActive(true);
            continue;
        }
        tween::Complete(rect->transform());
        if (platform::ui::CanvasGroup* group = item.CanvasGroup.Get()) tween::Complete(*group);
        // Delays count from the start of the combined sequence, so items can overlap instead of
        // waiting for one another.
        combined.Insert(visible ? item.ShowDelay : item.HideDelay, DoUIAnimationSequence(item, visible));
    }
    _sequence = combined;
}

tween::Sequence HomeScreen::DoUIAnimationSequence(HidingUiItemsSettings& item, bool visible) {
    tween::Sequence sequence = tween::Tween::Sequence();
    platform::ui::RectTransform* rect = item.RectTransform.Get();
    if (item.AnimationType != UiItemAnimationType::Move || rect == nullptr) return sequence;
    platform::engine::Transform& t = rect->transform();
    platform::ui::CanvasGroup* group = item.CanvasGroup.Get();
    if (visible) {
        sequence.Append(tween::DOLocalMove(t, item.VisibleLocalPosition, item.Duration));
        if (group != nullptr) sequence.Join(tween::DOFade(*group, 1.0f, item.Duration));
        // The item's Ease shapes showing only; the hiding branch below does not use it.
        sequence.SetEase(item.Ease);
        return sequence;
    }
    const Vector3 current = t.localPosition();
    // Hiding first swings against Direction: with Direction (0, -1), HideOffset 20 and y = 50, the
    // item goes to 70 and then to its hidden position.
    const Vector3 swing{current.x - item.Direction.x * item.HideOffset, current.y - item.Direction.y * item.HideOffset,
                        current.z};
    sequence.Append(tween::DOLocalMove(t, swing, 0.3f * item.Duration));
    sequence.Append(tween::DOLocalMove(t, item.UnVisibleLocalPosition, item.Duration));
    // Starts together with the swing. With a Duration of 0.5 the moves take 0.15 + 0.5 = 0.65 and
    // the fade ends at 0.5. The object stays active, hidden by position and alpha alone.
    if (group != nullptr) sequence.Insert(0.0f, tween::DOFade(*group, 0.0f, item.Duration));
    return sequence;
}

void HomeScreen::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_blurContent", _blurContent);
    fields.Field("_hidingUiItems", _hidingUiItems);
}

}  // namespace ui
