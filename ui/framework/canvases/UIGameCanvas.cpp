/*
 * Hides, restores and blurs the level's HUD as windows come and go. Construct collects the
 * components and subscribes; window signals then pass through OnWindowShow and OnWindowHide to
 * ToggleBlur and ToggleUI. The flag _isUIVisible links the two: while it is false, a further
 * window changes nothing, and only then can a closing window bring the HUD back. The developer's
 * hide command works on a separate canvas group and leaves that flag alone.
 */
#include "ui/framework/canvases/UIGameCanvas.h"

#include "app/cameras/CameraView.h"
#include "app/cameras/InterfaceCamera.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/hud/panels/BonusPanel.h"
#include "ui/hud/panels/GamePlayPanel.h"
#include "ui/hud/panels/ServicePanel.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "devtools/DevHideUISignal.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/base/WindowSignals.h"

namespace ui {

void UIGameCanvas::Construct(platform::signals::SignalBus& signalBus, WindowManager& windowManager,
                             GameWindowManager& gameWindowManager,
                             app::InterfaceCamera* interfaceCamera) {
    _signalBus = &signalBus;
    _windowManager = &windowManager;
    _gameWindowManager = &gameWindowManager;
    _canvas = gameObject().GetComponent<platform::ui::Canvas>();
    // The canvas, the interface camera and its view may each be missing; the world camera is then
    // left as it was.
    if (platform::ui::Canvas* canvas = _canvas.Get(); canvas != nullptr && interfaceCamera != nullptr) {
        if (app::CameraView* view = interfaceCamera->GetView()) canvas->SetWorldCamera(view->GetEngineView());
    }
    _rectTransform = gameObject().GetComponent<platform::ui::RectTransform>();
    _canvasScaler = gameObject().GetComponent<platform::ui::CanvasScaler>();
    _canvasGroup = &gameObject().AddComponent<platform::ui::CanvasGroup>();
    // Puts the blur into a known state before the window handlers are connected.
    ToggleBlur(false, false);
    _windowShow = signalBus.Subscribe<WindowShowSignal>([this](const WindowShowSignal& signal) { OnWindowShow(signal); });
    _windowHide = signalBus.Subscribe<WindowHideSignal>([this](const WindowHideSignal& signal) { OnWindowHide(signal); });
    // Subscribes only where the signal has been declared; elsewhere the token stays empty.
    if (signalBus.IsDeclared<devtools::DevHideUISignal>()) {
        _devHideUI = signalBus.Subscribe<devtools::DevHideUISignal>(
            [this](const devtools::DevHideUISignal& signal) { OnDevHideUI(signal.Hide); });
    }
}

void UIGameCanvas::OnDestroy() {
    // The handlers capture this, so the subscriptions must not outlive the component.
    _windowShow.Reset();
    _windowHide.Reset();
    _devHideUI.Reset();
    _signalBus = nullptr;
}

void UIGameCanvas::ToggleBlur(bool visible, bool animated) {
    platform::ui::CanvasGroup* blur = _blurCanvasGroup.Get();
    if (blur == nullptr) return;
    // Touch blocking switches at once, even when the alpha takes kBlurDuration to follow.
    blur->SetBlocksRaycasts(visible);
    const float alpha = visible ? 1.0f : 0.0f;
    if (!animated) {
        // A fade still running would overwrite the alpha set below.
        platform::tween::Kill(*blur);
        blur->SetAlpha(alpha);
        return;
    }
    // Brings a running fade to its end first, so the new one starts from a settled alpha and runs
    // alone.
    platform::tween::Complete(*blur, false);
    platform::tween::Tween::Sequence().SetTarget(*blur).Append(platform::tween::DOFade(*blur, alpha, kBlurDuration));
}

void UIGameCanvas::ToggleUI(bool visible, bool animated) {
    // A call that asks for the current state stops here, so the panels are not told to animate
    // again.
    if (_isUIVisible == visible) return;
    _isUIVisible = visible;
    if (GamePlayPanel* panel = _gamePlayPanel.Get()) panel->SetVisibility(visible, animated);
    if (BonusPanel* panel = _bonusPanel.Get()) panel->SetVisibility(visible, animated);
    if (ServicePanel* panel = _servicePanel.Get()) panel->SetVisibility(visible, animated);
    // These objects are switched at once, whatever animated says.
    for (const auto& layout : _guiLayout) {
        if (platform::engine::SceneObject* object = layout.Get()) object->SetActive(visible);
    }
}

platform::engine::SceneObject* UIGameCanvas::GetChildTransform(std::string_view name) const {
    return gameObject().Find(name);
}

void UIGameCanvas::OnDevHideUI(bool hide) {
    if (platform::ui::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(hide ? 0.0f : 1.0f);
}

platform::engine::Vector2 UIGameCanvas::GetCanvasSize() const {
    const platform::ui::Canvas* canvas = _canvas.Get();
    return canvas != nullptr ? CanvasSizeOf(*canvas) : platform::engine::Vector2{};
}

platform::engine::Vector2 UIGameCanvas::GetCanvasScale() const {
    const platform::ui::Canvas* canvas = _canvas.Get();
    // Without a canvas the scale is 1, which leaves a value multiplied or divided by it unchanged,
    // while GetCanvasSize answers zero.
    return canvas != nullptr ? CanvasScaleOf(*canvas) : platform::engine::Vector2{1.0f, 1.0f};
}

void UIGameCanvas::OnWindowShow(const WindowShowSignal& signal) {
    if (IsFastMessageWindow(signal.Window)) return;
    // While the HUD is already hidden, a further window leaves both the blur and the panels as
    // they are.
    if (!_isUIVisible) return;
    ToggleBlur(signal.IsBlur, true);
    ToggleUI(!signal.IsHideGamePlayUI, true);
}

void UIGameCanvas::OnWindowHide(const WindowHideSignal&) {
    // With two windows open that hide the HUD, closing one restores nothing as long as a manager
    // still lists the other as showing.
    if (_isUIVisible || AnyShowingWindowHidesUI()) return;
    ToggleBlur(false, true);
    ToggleUI(true, true);
}

bool UIGameCanvas::AnyShowingWindowHidesUI() const {
    // Windows of either manager can hide the HUD, so both are asked; the first such window settles
    // the answer.
    for (const WindowManager* manager : {_windowManager, _gameWindowManager}) {
        if (manager == nullptr) continue;
        for (const auto* window : manager->GetShowingWindows()) {
            if (window->IsHideGamePlayUIOnShow()) return true;
        }
    }
    return false;
}

void UIGameCanvas::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    // The names are plain strings, so renaming a member does not change the name its field is
    // described under.
    fields.Field("_gamePlayPanel", _gamePlayPanel);
    fields.Field("_bonusPanel", _bonusPanel);
    fields.Field("_servicePanel", _servicePanel);
    fields.Field("_blurCanvasGroup", _blurCanvasGroup);
    fields.Field("_guiLayout", _guiLayout);
}

}  // namespace ui
