/*
 * Connects a button control to a virtual action and plays the click sound after it. Construct
 * stores the services, OnCreated subscribes at start and OnDestroyed unsubscribes. A subclass that
 * overrides either of those two must call the base version, or clicks are not heard or not let go.
 */
#include "ui/menu/tabs/UIButton.h"

#include "fx/audio/AudioSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "ui/framework/controls/UIButton2022.h"

namespace ui {

void UIButton::Construct(platform::signals::SignalBus& busRef, MenuWindowManager* windowManager,
                         WindowManager* globalWindowManager, TabsManager* tabsManager,
                         analytics::IGameAnalyticsGroup* analyticsGroup) {
    platform::signals::SignalBus* bus = &busRef;
    _bus = bus;
    _windowManager = windowManager;
    _globalWindowManager = globalWindowManager;
    _tabsManager = tabsManager;
    _analyticsGroup = analyticsGroup;
}

void UIButton::OnCreated() {
    if (_button.Get() == nullptr) _button = gameObject().GetComponent<UIButton2022>();
    // The callback holds a bare pointer to this object, so the token has to be reset before the
    // object goes.
    if (UIButton2022* button = _button.Get()) _click = button->onClick().Add([this] { Click(); });
}

void UIButton::Click() {
    // An exception from the action leaves Click here, and the sound is not played.
    OnButtonClick();
    if (_bus != nullptr) {
        fx::UIAudioPlaySignal sound;
        sound.AudioClip = fx::AudioUIHandler::EUIAudioClip::ButtonClick;
        _bus->TryFire(sound);
    }
}

void UIButton::OnDestroyed() { _click.Reset(); }

void UIButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_button", _button);
}

}  // namespace ui
