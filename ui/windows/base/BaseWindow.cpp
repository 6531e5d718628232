/*
 * Runs the life of a window from injected services to animated shows and hides. Construct gathers
 * what the later steps use, Initialize hides the object and hooks up its events, and Show and Hide
 * each build a tween sequence whose completion callback finishes the job. The showing flag is
 * raised in OnShowBegin and dropped in OnHideComplete, so an override of either has to call the
 * base version. A close click goes through whichever manager lists the window.
 */
#include "ui/windows/base/BaseWindow.h"

#include "app/flow/GameSignals.h"
#include "app/scenes/SceneManagerSignals.h"
#include "app/text/LocalizationChangedSignal.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/framework/text/TextLocalization.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"

#include <cmath>
#include <string_view>

namespace ui {

namespace {

using platform::engine::SceneObject;

// The scene object of that name in any loaded scene, or nullptr.
SceneObject* FindSceneObject(std::string_view name) {
    // Scenes are searched in index order, so the first match wins when two loaded scenes share the
    // name.
    for (int i = 0; i < platform::engine::Scenes::sceneCount(); ++i) {
        if (SceneObject* found = platform::engine::Scenes::GetSceneAt(i).FindObject(name)) return found;
    }
    return nullptr;
}

template <class TManager>
TManager* SceneManagerOf(SceneObject& contextObject) {
    // An object without a SceneContext, or a context without a container, gives nullptr instead of
    // failing.
    auto* context = contextObject.GetComponent<platform::di::SceneContext>();
    platform::di::DiContainer* container = context != nullptr ? context->Container() : nullptr;
    return container != nullptr ? container->TryResolve<TManager>() : nullptr;
}

}  // namespace

// The life token is stored with the pointer so that Get can tell a destroyed manager without
// touching it. A null value stores an empty token, which already counts as expired.
void BaseWindow::SceneManagerRef::Set(WindowManager* value) {
    manager = value;
    life = value != nullptr ? value->Life() : std::weak_ptr<const void>{};
}

void BaseWindow::Construct(platform::signals::SignalBus& signalBus, core::LogSystem* logSystem,
                           WindowManager& windowManager, MenuWindowManager* menuWindowManager,
                           GameWindowManager* gameWindowManager, core::ILocalizationSystem* localizationSystem,
                           analytics::IGameAnalyticsGroup* gameAnalyticsGroup, save::ISaveManager* saveManager) {
    _signalBus = &signalBus;
    _logSystem = logSystem;
    _windowManager = &windowManager;
    _menuWindowManager.Set(menuWindowManager);
    _gameWindowManager.Set(gameWindowManager);
    _localizationSystem = localizationSystem;
    _gameAnalyticsGroup = gameAnalyticsGroup;
    _saveManager = saveManager;
    // A root set by the designer wins over the child lookup. It can still be null afterwards, in
    // which case Show and Hide skip their animations.
    if (_windowRoot.Get() == nullptr) _windowRoot = gameObject().Find("Window");
    SceneObject* root = _windowRoot.Get();
    _windowRectTransform = root != nullptr ? root->GetComponent<platform::ui::RectTransform>() : nullptr;
    _canvasGroup = GetComponent<platform::ui::CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = &gameObject().AddComponent<platform::ui::CanvasGroup>();
    _textLocalization = GetComponent<TextLocalization>();
}

void BaseWindow::Initialize() {
    gameObject().SetActive(false);
    if (UIButton2022* button = _clsButton.Get()) {
        _closeClick = button->onClick().Add([this] { OnCloseClick(); });
        button->gameObject().SetActive(_closeButtonExists);
    }
    // Without a bus the close button still works; only the signals go unheard.
    if (_signalBus == nullptr) return;
    _subscriptions.push_back(_signalBus->Subscribe<app::LocalizationChangedSignal>(
        [this](const app::LocalizationChangedSignal&) { Localize(); }));
    _subscriptions.push_back(_signalBus->Subscribe<app::GameStateChangedSignalPtr>(
        [this](const app::GameStateChangedSignalPtr&) { OnGameStateChanged(); }));
    _subscriptions.push_back(
        _signalBus->Subscribe<app::SceneLoadedSignal>([this](const app::SceneLoadedSignal&) { OnSceneLoaded(); }));
}

// Can run twice, from the container and from OnDestroy; the second pass finds an empty token and
// an empty list.
void BaseWindow::Dispose() {
    _closeClick = {};
    _subscriptions.clear();
}

void BaseWindow::Show(std::vector<std::any> args) {
    // A hide still running would switch this show off when it ends.
    if (_hideSequence.IsActive()) _hideSequence.Complete(true);
    // This has to follow the completion of an old hide, whose OnHideComplete would otherwise clear
    // the showing flag just set. It also precedes the signal, so listeners already see the window
    // as showing.
    OnShowBegin(args);
    gameObject().SetActive(true);
    if (_signalBus != nullptr) {
        _signalBus->TryFire(WindowShowSignal{this, _isBlurOnShow, _isHideMenuUIOnShow, _isHideGamePlayUIOnShow});
    }
    SceneObject* root = _windowRoot.Get();
    if (root == nullptr) {
        OnShowComplete();
        return;
    }
    // A repeated show ends the earlier sequence with its callbacks, so that show's OnShowComplete
    // runs before the new bounce starts.
    if (_showSequence.IsActive()) _showSequence.Complete(true);
    _showSequence = platform::tween::Tween::Sequence();
    _showSequence.SetTarget(&gameObject());
    platform::engine::Transform& panel = root->transform();
    // The three legs share out _animationTime as 0.4, 0.3 and 0.3. With 0.4 s and a scale of 0.2,
    // the panel grows from 0.2 to 1.05 in 0.16 s, dips to 0.95 in 0.12 s and settles at 1 in
    // another 0.12 s.
    if (_scaleAnimation) {
        panel.SetLocalScale({_animationScale, _animationScale, _animationScale});
        _showSequence.Append(platform::tween::DOScale(panel, 1.05f, 0.4f * _animationTime))
            .Append(platform::tween::DOScale(panel, 0.95f, 0.3f * _animationTime))
            .Append(platform::tween::DOScale(panel, 1.0f, 0.3f * _animationTime));
    }
    if (_fadeAnimation) {
        _canvasGroup->SetAlpha(0);
        // Inserted at 0, the fade runs beside the bounce instead of after it and is done at half
        // time.
        _showSequence.Insert(0, platform::tween::DOFade(*_canvasGroup, 1, 0.5f * _animationTime));
    }
    _showSequence.OnComplete([this] { OnShowComplete(); });
}

void BaseWindow::Hide() {
    OnHideBegin();
    SceneObject* root = _windowRoot.Get();
    if (root == nullptr) {
        gameObject().SetActive(false);
        OnHideComplete();
        return;
    }
    if (_hideSequence.IsActive()) _hideSequence.Complete(true);
    _hideSequence = platform::tween::Tween::Sequence();
    _hideSequence.SetTarget(&gameObject());
    platform::engine::Transform& panel = root->transform();
    // With 0.4 s the panel swells for 0.12 s and shrinks for 0.28 s, while the fade covers the
    // second half, from 0.2 s to 0.4 s, so both end together.
    if (_scaleAnimation) {
        _hideSequence.Append(platform::tween::DOScale(panel, 1.05f, 0.3f * _animationTime))
            .Append(platform::tween::DOScale(panel, _animationScale, 0.7f * _animationTime));
    }
    if (_fadeAnimation) {
        _hideSequence.Insert(0.5f * _animationTime, platform::tween::DOFade(*_canvasGroup, 0, 0.5f * _animationTime));
    }
    _hideSequence.OnComplete([this] {
        // The object goes inactive before scale and alpha are restored, so the full-size panel
        // does not show again.
        gameObject().SetActive(false);
        if (SceneObject* panelObject = _windowRoot.Get()) panelObject->transform().SetLocalScale({1, 1, 1});
        _canvasGroup->SetAlpha(1);
        OnHideComplete();
    });
}

void BaseWindow::OnShowBegin(const std::vector<std::any>&) {
    _isShowing = true;
    _timestampShowBegin = platform::engine::Time::realtimeSinceStartup();
}

void BaseWindow::OnHideComplete() {
    if (_closeButtonExists) SetCloseButtonInteractable(true);
    // The flag and the time are settled before the signal fires, so a listener reads the finished
    // state.
    _isShowing = false;
    _screenSpentTime = platform::engine::Time::realtimeSinceStartup() - _timestampShowBegin;
    if (_signalBus != nullptr) _signalBus->TryFire(WindowHideSignal{this});
}

// The button is disabled first so that a second click cannot ask for another hide while this one
// runs; OnHideComplete enables it again. The common manager is asked first, then the menu's, then
// the game's, and a window none of them lists hides itself.
void BaseWindow::OnCloseClick() {
    if (_closeButtonExists) SetCloseButtonInteractable(false);
    if (_windowManager != nullptr && _windowManager->IsRegistered(*this)) {
        _windowManager->Hide(*this);
    } else if (MenuWindowManager* menu = CurrentMenuWindowManager(); menu != nullptr && menu->IsRegistered(*this)) {
        menu->Hide(*this);
    } else if (GameWindowManager* game = CurrentGameWindowManager(); game != nullptr && game->IsRegistered(*this)) {
        game->Hide(*this);
    } else {
        Hide();
    }
}

// Under the default rounding mode 2.5 s gives 2 and 3.5 s gives 4.
int BaseWindow::ScreenSpentSeconds() const { return static_cast<int>(std::nearbyint(_screenSpentTime)); }

MenuWindowManager* BaseWindow::CurrentMenuWindowManager() const {
    // The downcast holds because this slot is only ever set from a MenuWindowManager pointer or
    // null.
    return static_cast<MenuWindowManager*>(_menuWindowManager.Get());
}

GameWindowManager* BaseWindow::CurrentGameWindowManager() const {
    return static_cast<GameWindowManager*>(_gameWindowManager.Get());
}

void BaseWindow::UpdateManagerReference() {
    // Only a window listed by the common manager looks the scene managers up again; others keep
    // the ones Construct gave them.
    if (_windowManager == nullptr || !_windowManager->IsRegistered(*this)) return;
    // A scene that has gone takes its manager with it: none until the next one.
    SceneObject* menuContext = FindSceneObject("MenuSceneContext");
    _menuWindowManager.Set(menuContext != nullptr ? SceneManagerOf<MenuWindowManager>(*menuContext) : nullptr);
    SceneObject* gameContext = FindSceneObject("GameSceneContext");
    _gameWindowManager.Set(gameContext != nullptr ? SceneManagerOf<GameWindowManager>(*gameContext) : nullptr);
}

void BaseWindow::SetCloseButtonInteractable(bool interactable) {
    if (UIButton2022* button = _clsButton.Get()) button->SetInteractable(interactable);
}

// Covers the designer fields only; services, sequences and the showing state are left out.
void BaseWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_windowRoot", _windowRoot);
    fields.Field("_clsButton", _clsButton);
    fields.Field("_closeButtonExists", _closeButtonExists);
    fields.Field("_scaleAnimation", _scaleAnimation);
    fields.Field("_fadeAnimation", _fadeAnimation);
    fields.Field("_isBlurOnShow", _isBlurOnShow);
    fields.Field("_isHideMenuUIOnShow", _isHideMenuUIOnShow);
    fields.Field("_isHideGamePlayUIOnShow", _isHideGamePlayUIOnShow);
    fields.Field("_canBeClosed", _canBeClosed);
    fields.Field("_animationScale", _animationScale);
    fields.Field("_animationTime", _animationTime);
}

}  // namespace ui
