#pragma once
// The common behaviour of a window: an engine component on the window's
// object, made once by its context's installer and shown and hidden many
// times through a window manager.
//
// Protocol: the container runs Construct (the services; the root panel, by
// default the child "Window"; the transparency group, added when missing),
// then the concrete window's own Construct (InjectBase = BaseWindow), which
// registers it with exactly one manager; then Initialize (the object goes
// inactive, the close button is wired, the localisation, game-state and
// scene-loaded signals are heard) and at the end Dispose (also on destroy).
//
// Show: OnShowBegin (showing from here on), the object is activated,
// WindowShowSignal fires, then the panel bounces from _animationScale and
// the group fades in; OnShowComplete when that sequence ends (at once
// without a root). Hide: OnHideBegin, the panel and the alpha go down; at the
// end the object is deactivated, scale and alpha are reset and
// OnHideComplete clears the showing flag and fires WindowHideSignal. The
// window counts as showing for its whole hide. A show while a hide still
// runs lets that hide end first, so it cannot switch the new show off.
//
// A project-wide window finds the loaded scenes' managers by their context
// objects ("MenuSceneContext", "GameSceneContext") at start and on every
// game-state change and scene load; a manager whose scene has gone reads as
// none.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/tween/Sequence.h"
#include "ui/windows/base/IWindow.h"

#include <any>
#include <memory>
#include <vector>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace core {
class ILocalizationSystem;
class LogSystem;
}  // namespace core
namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class CanvasGroup;
class RectTransform;
}  // namespace platform::ui
namespace save {
class ISaveManager;
}

namespace ui {

class GameWindowManager;
class MenuWindowManager;
class TextLocalization;
class UIButton2022;
class WindowManager;

class BaseWindow : public platform::engine::Behaviour,
                   public IWindow,
                   public platform::di::IInitializable,
                   public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;

    void Construct(platform::signals::SignalBus& signalBus, core::LogSystem* logSystem, WindowManager& windowManager,
                   MenuWindowManager* menuWindowManager, GameWindowManager* gameWindowManager,
                   core::ILocalizationSystem* localizationSystem, analytics::IGameAnalyticsGroup* gameAnalyticsGroup,
                   save::ISaveManager* saveManager);

    void Initialize() override;
    void Dispose() override;

    void Show(std::vector<std::any> args) override;
    void Hide() override;
    bool IsShowing() const override { return _isShowing; }
    bool CanBeClosed() const override { return _canBeClosed; }
    bool OnBackButton() override { return true; }
    bool IsBlurOnShow() const override { return _isBlurOnShow; }
    bool IsHideMenuUIOnShow() const override { return _isHideMenuUIOnShow; }
    bool IsHideGamePlayUIOnShow() const override { return _isHideGamePlayUIOnShow; }

    virtual void OnCloseClick();
    // Real seconds from the start of the last show to the end of the last hide.
    float ScreenSpentTime() const { return _screenSpentTime; }
    // For analytics: whole seconds, halves to the even number.
    int ScreenSpentSeconds() const;

    // The scene managers as this window sees them now (none without the scene).
    MenuWindowManager* CurrentMenuWindowManager() const;
    GameWindowManager* CurrentGameWindowManager() const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Start() override { UpdateManagerReference(); }
    void OnDestroy() override { Dispose(); }

    virtual void Localize() {}
    virtual void OnShowBegin(const std::vector<std::any>& args);
    virtual void OnShowComplete() {}
    virtual void OnHideBegin() {}
    virtual void OnHideComplete();
    virtual void OnGameStateChanged() { UpdateManagerReference(); }
    virtual void OnSceneLoaded() { UpdateManagerReference(); }
    void UpdateManagerReference();

    platform::signals::SignalBus* _signalBus = nullptr;
    core::LogSystem* _logSystem = nullptr;
    WindowManager* _windowManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    analytics::IGameAnalyticsGroup* _gameAnalyticsGroup = nullptr;
    save::ISaveManager* _saveManager = nullptr;

    // Designer fields.
    platform::engine::ObjectRef<platform::engine::SceneObject> _windowRoot;
    platform::engine::ObjectRef<UIButton2022> _clsButton;
    bool _closeButtonExists = true;
    bool _scaleAnimation = true;
    bool _fadeAnimation = true;
    bool _isBlurOnShow = false;
    bool _isHideMenuUIOnShow = false;
    bool _isHideGamePlayUIOnShow = false;
    bool _canBeClosed = true;
    float _animationScale = 0.2f;
    float _animationTime = 0.4f;

    platform::ui::CanvasGroup* _canvasGroup = nullptr;
    platform::ui::RectTransform* _windowRectTransform = nullptr;
    TextLocalization* _textLocalization = nullptr;
    platform::tween::Sequence _showSequence;
    platform::tween::Sequence _hideSequence;
    bool _isShowing = false;
    float _timestampShowBegin = 0;
    float _screenSpentTime = 0;

private:
    struct SceneManagerRef {
        WindowManager* manager = nullptr;
        std::weak_ptr<const void> life;
        void Set(WindowManager* value);
        WindowManager* Get() const { return life.expired() ? nullptr : manager; }
    };
    void SetCloseButtonInteractable(bool interactable);

    SceneManagerRef _menuWindowManager;
    SceneManagerRef _gameWindowManager;
    platform::engine::CallbackToken _closeClick;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
