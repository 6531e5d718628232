/*
 * Drives a home-screen button's badge, click and window signals, plus a shake on demand. Construct
 * has to run before OnCreated, which uses the button and the bus stored there to hook the click
 * and subscribe. From then on the base click and window-hide hooks lead to UpdateNotification,
 * which rebuilds the badge from a fresh count. The tokens taken at creation are given back in
 * OnDestroyed.
 */
#include "ui/menu/HomeScreenButton.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/base/WindowSignals.h"

namespace ui {

void HomeScreenButton::Construct(core::LogSystem* logSystem, platform::signals::SignalBus& signalBus,
                                 WindowManager& windowManager, MenuWindowManager* menuWindowManager,
                                 app::GameManager* gameManager, analytics::IGameAnalyticsGroup* gameAnalyticsGroup,
                                 save::ISaveManager* saveManager) {
    _logSystem = logSystem;
    _signalBus = &signalBus;
    _windowManager = &windowManager;
    _menuWindowManager = menuWindowManager;
    _gameManager = gameManager;
    _gameAnalyticsGroup = gameAnalyticsGroup;
    _saveManager = saveManager;
    // A button assigned through the scene's fields wins; the component on the same object is the
    // fallback. OnCreated hooks whatever stands here.
    if (_button.Get() == nullptr) _button = gameObject().GetComponent<UIButton2022>();
}

bool HomeScreenButton::Interactable() const {
    const UIButton2022* button = _button.Get();
    // Without a button the answer is false, and SetInteractable does nothing.
    return button != nullptr && button->Interactable();
}

void HomeScreenButton::SetInteractable(bool value) {
    if (UIButton2022* button = _button.Get()) button->SetInteractable(value);
}

void HomeScreenButton::OnCreated() {
    UpdateNotification();
    if (UIButton2022* button = _button.Get()) _click = button->onClick().Add([this] { OnButtonClick(); });
    // Without an injected bus the badge and the click still work; the window signals are skipped.
    if (_signalBus == nullptr) return;
    if (_signalBus->IsDeclared<WindowShowSignal>()) {
        _windowShow = _signalBus->Subscribe<WindowShowSignal>([this](const WindowShowSignal& s) { OnWindowShow(s); });
    }
    if (_signalBus->IsDeclared<WindowHideSignal>()) {
        _windowHide = _signalBus->Subscribe<WindowHideSignal>([this](const WindowHideSignal& s) { OnWindowHide(s); });
    }
}

void HomeScreenButton::OnDestroyed() {
    _click.Reset();
    _windowShow = {};
    _windowHide = {};
}

void HomeScreenButton::UpdateNotification() {
    if (!_canNotificate) return;
    platform::engine::SceneObject* badge = _notification.Get();
    // Hidden before counting, so a count that has dropped to 0 leaves no old badge behind.
    if (badge != nullptr) badge->SetActive(false);
    const int count = CountNotifications();
    if (count < 1 || badge == nullptr) return;
    badge->SetActive(true);
    if (!_canNotificateCount) return;
    // A count of 9 shows as "9", 10 and above as "9+".
    if (platform::ui::Text* text = _notificationText.Get()) text->SetText(count >= 10 ? "9+" : std::to_string(count));
}

void HomeScreenButton::DoShake() {
    platform::engine::Transform& own = transform();
    // While a tween runs on this transform a new shake is dropped, so repeated calls don't stack.
    if (platform::tween::IsTweening(own)) return;
    platform::tween::DOShakePosition(own, 1.0f, platform::engine::Vector3{0.0f, 5.0f, 0.0f}, 10, 90.0f, false, true)
        .SetTarget(own);
}

void HomeScreenButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_button", _button);
    fields.Field("_canNotificate", _canNotificate);
    fields.Field("_notification", _notification);
    fields.Field("_canNotificateCount", _canNotificateCount);
    fields.Field("_notificationText", _notificationText);
}

}  // namespace ui
