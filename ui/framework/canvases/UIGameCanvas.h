#pragma once
// The level's HUD canvas, made from its template by UIGameCanvasInstaller.
//
// Protocol: the container injects it (Construct) when the template is
// instantiated: the canvas renders with the interface camera, the blur is
// switched off at once, a fresh CanvasGroup is added for the developer 'hide
// UI' command, and WindowShowSignal / WindowHideSignal are subscribed until
// the component is destroyed. A window that shows while the HUD is visible
// blurs the level as it asks (IsBlur) and hides the three panels when it asks
// (IsHideGamePlayUI); the toast (FastMessageWindow) is ignored. A window that
// hides while the HUD is hidden brings the HUD back and lifts the blur, unless
// a window still showing in either manager hides the HUD.

#include "app/cameras/InterfaceCamera.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/framework/canvases/ICanvas.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

#include <string_view>
#include <vector>

namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Canvas;
class CanvasGroup;
class CanvasScaler;
class RectTransform;
}  // namespace platform::ui

namespace ui {

class BonusPanel;
class GamePlayPanel;
class ServicePanel;
struct WindowHideSignal;
struct WindowShowSignal;

class UIGameCanvas : public platform::engine::Behaviour, public ICanvas {
public:
    static constexpr float kBlurDuration = 0.5f;

    void Construct(platform::signals::SignalBus& signalBus, WindowManager& windowManager,
                   GameWindowManager& gameWindowManager,
                   app::InterfaceCamera* interfaceCamera);

    void ToggleBlur(bool visible, bool animated);
    void ToggleUI(bool visible, bool animated);
    // The object at that path below the canvas ("UI2022/UI/bonus_panel"), or nullptr.
    platform::engine::SceneObject* GetChildTransform(std::string_view name) const;
    void OnDevHideUI(bool hide);

    platform::engine::Vector2 GetCanvasSize() const override;
    platform::engine::Vector2 GetCanvasScale() const override;

    GamePlayPanel* GetGamePlayPanel() const { return _gamePlayPanel.Get(); }
    BonusPanel* GetBonusPanel() const { return _bonusPanel.Get(); }
    ServicePanel* GetServicePanel() const { return _servicePanel.Get(); }
    platform::ui::CanvasGroup* BlurCanvasGroup() const { return _blurCanvasGroup.Get(); }
    platform::ui::CanvasGroup* DevCanvasGroup() const { return _canvasGroup.Get(); }
    platform::ui::Canvas* CanvasComponent() const { return _canvas.Get(); }
    // The canvas object's own rectangle; nullptr when the template gives none.
    platform::ui::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    bool IsUIVisible() const { return _isUIVisible; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    void OnWindowShow(const WindowShowSignal& signal);
    void OnWindowHide(const WindowHideSignal& signal);
    bool AnyShowingWindowHidesUI() const;

    platform::engine::ObjectRef<GamePlayPanel> _gamePlayPanel;
    platform::engine::ObjectRef<BonusPanel> _bonusPanel;
    platform::engine::ObjectRef<ServicePanel> _servicePanel;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _blurCanvasGroup;
    std::vector<platform::engine::ObjectRef<platform::engine::SceneObject>> _guiLayout;
    platform::signals::SignalBus* _signalBus = nullptr;
    platform::engine::ObjectRef<platform::ui::Canvas> _canvas;
    WindowManager* _windowManager = nullptr;
    WindowManager* _gameWindowManager = nullptr;
    platform::engine::ObjectRef<platform::ui::RectTransform> _rectTransform;
    platform::engine::ObjectRef<platform::ui::CanvasScaler> _canvasScaler;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _canvasGroup;
    bool _isUIVisible = true;
    platform::signals::SubscriptionToken _windowShow;
    platform::signals::SubscriptionToken _windowHide;
    platform::signals::SubscriptionToken _devHideUI;
};

}  // namespace ui
