/*
 * Runs the pause screen over a level: it slides the window's parts in and out, switches the sound
 * settings and moves the surrounding panels aside. Initialize works out a shown and a hidden
 * position for each sliding part and puts the window in its hidden state. OnShowBegin and
 * OnHideBegin then drive SetLayoutVisibility in opposite directions, and OnLayoutVisibility
 * finishes either move by setting whether the buttons react. Both also call SwapLayers, so a show
 * and a hide must come in pairs for the drawing order to return. Apart from the window manager,
 * the objects given to Construct may be null, and the steps that need them are skipped.
 */
#include "ui/windows/level/PauseWindow.h"

#include "core/text/EnumInfo.h"
#include "devtools/devmode/DevModeManager.h"
#include "fx/audio/AudioSettings.h"
#include "meta/rewards/IEventLevelHandler.h"
#include "meta/rewards/IEventManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/hud/panels/BonusPanel.h"
#include "ui/hud/panels/GamePlayPanel.h"
#include "ui/hud/panels/GamePlayPausePanel.h"
#include "ui/hud/panels/HudEase.h"
#include "ui/hud/panels/ServicePanel.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/level/ExitWindow.h"
#include "ui/windows/level/LevelEventItems.h"
#include "ui/windows/base/RefActive.h"

namespace ui {

void PauseWindow::Construct(GameWindowManager& gameWindowManager, fx::AudioSettings* audioSettings,
                            UIGameCanvas* gameCanvas, devtools::DevModeManager* devModeManager,
                            meta::IEventManager* eventManager, meta::IEventLevelHandler* eventLevelHandler,
                            IUIIconLocator* uiIconLocator) {
    _gameWindowManager = &gameWindowManager;
    _audioSettings = audioSettings;
    _gameCanvas = gameCanvas;
    _devModeManager = devModeManager;
    _eventManager = eventManager;
    _eventLevelHandler = eventLevelHandler;
    _uiIconLocator = uiIconLocator;
    // The event panel starts off and stays so until a show or an event signal decides whether
    // there is something to display.
    SetActive(_eventCollectTransform, false);
    gameWindowManager.RegisterWindow(*this);
}

// Prepares the clicks, the positions and the event subscription. The positions must be stored
// before SetLayoutVisibility is called, since that call moves the parts to them.
void PauseWindow::Initialize() {
    BaseWindow::Initialize();
    const std::pair<platform::engine::ObjectRef<UIButton2022>*, void (PauseWindow::*)()> handlers[] = {
        {&_playButton, &PauseWindow::OnPlayClick},
        {&_exitButton, &PauseWindow::OnExitClick},
        {&_musicButton, &PauseWindow::OnMusicClick},
        {&_soundButton, &PauseWindow::OnSoundClick},
    };
    for (const auto& [button, handler] : handlers) {
        if (UIButton2022* target = button->Get()) {
            // The init-capture copies the member pointer into the callback, so the callback does
            // not depend on the local table, which is gone when Initialize returns.
            _clicks.push_back(target->onClick().Add([this, handler = handler] { (this->*handler)(); }));
        }
    }

    // Each part waits just below the screen: half the canvas and half itself down.
    const float canvasHeight = _gameCanvas != nullptr ? _gameCanvas->GetCanvasSize().y : 0.0f;
    const std::array<platform::ui::RectTransform*, 2> parts = {_midLayout.Get(), _bottomLayout.Get()};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        AnimationSettings& settings = _animationSettings[i];
        // Stored even when null, and the loops in SetLayoutVisibility skip such an entry.
        settings.TargetTransform = parts[i];
        if (parts[i] == nullptr) continue;
        // The place given in the scene is taken as the shown position, so it has to be read before
        // the part is first moved.
        settings.VisibleLocalPosition = parts[i]->transform().localPosition();
        // With a canvas 1920 high and a part 400 high, y is -(1920 + 400) / 2 = -1160. For a part
        // centred on its pivot and measured from the canvas centre, its top edge is then at -960,
        // the canvas's lower edge. The x is 0, so a part placed off centre also moves sideways as
        // it slides.
        settings.UnVisibleLocalPosition = {0, -(canvasHeight + parts[i]->rect().height) / 2, 0};
    }
    // Takes effect because _isVisible starts as true; from false the call would return early and
    // leave the parts on screen.
    SetLayoutVisibility(false, false);
    ShowSwitchFaces();
    // Declared with the level's event handler; a scene without one collects nothing.
    if (_signalBus != nullptr && _signalBus->IsDeclared<meta::EventLevelUpdatedSignal>()) {
        _signalBus->Subscribe<meta::EventLevelUpdatedSignal>(this, &PauseWindow::OnEventLevelUpdated);
        // Remembers that the subscription was made, so Dispose removes it only in that case.
        _subscribed = true;
    }
}

// Drops the clicks and the subscription, then kills a running slide, whose completion callback
// captures this.
void PauseWindow::Dispose() {
    BaseWindow::Dispose();
    _clicks.clear();
    if (_subscribed && _signalBus != nullptr) {
        _signalBus->TryUnsubscribe<meta::EventLevelUpdatedSignal>(this, &PauseWindow::OnEventLevelUpdated);
    }
    _subscribed = false;
    if (_layoutSequence.IsActive()) _layoutSequence.Kill();
}

// Only opens the exit window; no hide is asked for here.
void PauseWindow::OnExitClick() {
    if (_gameWindowManager != nullptr) _gameWindowManager->Show<ExitWindow>({});
}

// Flips the stored setting and then redraws from it, so the icons follow what the settings report.
// Without settings the tap does nothing.
void PauseWindow::OnMusicClick() {
    if (_audioSettings == nullptr) return;
    _audioSettings->SetMusicEnabled(!_audioSettings->GetMusicEnabled());
    ShowSwitchFaces();
}

void PauseWindow::OnSoundClick() {
    if (_audioSettings == nullptr) return;
    _audioSettings->SetSoundEnabled(!_audioSettings->GetSoundEnabled());
    ShowSwitchFaces();
}

// Buttons and developer panels go off first, because they may come on only when the slide has
// finished. The event panel and switch icons are refreshed on each show, since their sources can
// change while the window is hidden.
void PauseWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    SetButtonsInteractable(false);
    SetDevPanelsActive(false);
    UpdateEventCollectTransform();
    ShowSwitchFaces();
    if (_gameCanvas != nullptr) {
        _gameCanvas->ToggleBlur(true, true);
        if (BonusPanel* bonus = _gameCanvas->GetBonusPanel()) bonus->SetVisibility(false, true);
        if (ServicePanel* service = _gameCanvas->GetServicePanel()) service->SetVisibility(false, true);
    }
    // Starts the slide; OnLayoutVisibility makes the buttons react again when it completes.
    SetLayoutVisibility(true, true);
    SwapLayers();
}

// Undoes the steps of OnShowBegin. The window's own parts are handled before the canvas check, so
// they slide out even in a scene without a game canvas.
void PauseWindow::OnHideBegin() {
    // The second call of the pair, which puts the effects layer back behind the interface.
    SwapLayers();
    BaseWindow::OnHideBegin();
    SetDevPanelsActive(false);
    SetLayoutVisibility(false, true);
    if (_gameCanvas == nullptr) return;
    _gameCanvas->ToggleBlur(false, true);
    if (GamePlayPanel* panel = _gameCanvas->GetGamePlayPanel()) {
        if (GamePlayPausePanel* pause = panel->PausePanel()) pause->ToggleHidingCanvasGroup(true);
    }
    if (BonusPanel* bonus = _gameCanvas->GetBonusPanel()) bonus->SetVisibility(true, true);
    if (ServicePanel* service = _gameCanvas->GetServicePanel()) service->SetVisibility(true, true);
}

// Moves the parts and the top fade to one of two states, at once or over time. _isVisible holds
// the state being moved to, not the one reached, so repeating a request during a slide does not
// restart it, while the opposite request replaces the running sequence.
void PauseWindow::SetLayoutVisibility(bool visible, bool animated) {
    if (visible == _isVisible) return;
    _isVisible = visible;
    platform::ui::CanvasGroup* top = _topLayoutCanvasGroup.Get();
    if (!animated) {
        // A running sequence is stopped first, or it would go on moving the parts away from the
        // positions set below.
        if (_layoutSequence.IsActive()) _layoutSequence.Kill();
        if (top != nullptr) top->SetAlpha(visible ? 1.0f : 0.0f);
        for (const AnimationSettings& settings : _animationSettings) {
            if (settings.TargetTransform == nullptr) continue;
            settings.TargetTransform->transform().SetLocalPosition(visible ? settings.VisibleLocalPosition
                                                                           : settings.UnVisibleLocalPosition);
        }
        OnLayoutVisibility(visible);
        return;
    }
    if (_layoutSequence.IsActive()) _layoutSequence.Kill();
    _layoutSequence = platform::tween::Tween::Sequence();
    _layoutSequence.SetTarget(&gameObject());
    if (top != nullptr) {
        platform::tween::Complete(top);
        // The fade takes 0.5 and the slides are inserted at time 0, so they run together. With the
        // default slide duration of 1 the fade ends halfway, and the sequence completes when the
        // slides do.
        _layoutSequence.Append(platform::tween::DOFade(*top, visible ? 1.0f : 0.0f, 0.5f));
    }
    for (const AnimationSettings& settings : _animationSettings) {
        if (settings.TargetTransform == nullptr) continue;
        _layoutSequence.Insert(0, platform::tween::DOLocalMove(
                                      settings.TargetTransform->transform(),
                                      visible ? settings.VisibleLocalPosition : settings.UnVisibleLocalPosition,
                                      _visibilityChangeDuration));
    }
    // The ease is set on the sequence as a whole, not on the single fade and moves.
    _layoutSequence.SetEase(_visibilityChangeEase);
    // The target state is captured by value, so the callback reports the state this sequence was
    // built for.
    _layoutSequence.OnComplete([this, visible] { OnLayoutVisibility(visible); });
}

// Common end of the instant and the animated change. Developer panels are only switched on here;
// switching them off is done when a show or hide begins, so they do not stay up during a slide.
void PauseWindow::OnLayoutVisibility(bool visible) {
    SetButtonsInteractable(visible);
    if (visible && _devModeManager != nullptr && _devModeManager->DevModeFlag) SetDevPanelsActive(true);
}

// A button left unset in the scene is passed over, as in Initialize.
void PauseWindow::SetButtonsInteractable(bool interactable) {
    for (auto* button : {&_playButton, &_exitButton, &_musicButton, &_soundButton}) {
        if (UIButton2022* target = button->Get()) target->SetInteractable(interactable);
    }
}

void PauseWindow::SetDevPanelsActive(bool active) {
    SetActive(_cheatPanel, active);
    SetActive(_devPanel, active);
}

// Each setting has an "on" and an "off" object, and exactly one of the two is made active. Without
// audio settings the objects keep the state they have in the scene.
void PauseWindow::ShowSwitchFaces() {
    if (_audioSettings == nullptr) return;
    const bool music = _audioSettings->GetMusicEnabled();
    const bool sound = _audioSettings->GetSoundEnabled();
    SetActive(_musicOn.Get(), music);
    SetActive(_musicOff.Get(), !music);
    SetActive(_soundOn.Get(), sound);
    SetActive(_soundOff.Get(), !sound);
}

// Moves the effects object to the interface's place among the canvas's children. If they are
// neighbours at 2 and 3, the effects go to 3 and the interface drops to 2; the next call reverses
// that. An exact return therefore needs the two to be neighbours and the calls to be paired. If
// either object is missing, the order is left alone.
void PauseWindow::SwapLayers() {
    if (_gameCanvas == nullptr) return;
    platform::engine::SceneObject* effects = _gameCanvas->GetChildTransform("FXDroppableResources");
    platform::engine::SceneObject* interface = _gameCanvas->GetChildTransform("UI2022");
    if (effects == nullptr || interface == nullptr) return;
    effects->transform().SetSiblingIndex(interface->transform().GetSiblingIndex());
}

// Called by each show and by the event signal. The subscription lasts from Initialize to Dispose,
// so the panel is also updated while the window is hidden.
void PauseWindow::UpdateEventCollectTransform() {
    ShowLevelEventItems(_eventManager, _eventLevelHandler, _uiIconLocator, _eventCollectTransform, _eventCollectText,
                        _eventCollectImage);
}

// Lists what the designer sets, including the slide's duration and ease. The animation positions
// are left out because Initialize computes them from the layout and the canvas size.
void PauseWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_topLayoutCanvasGroup", _topLayoutCanvasGroup);
    fields.Field("_midLayout", _midLayout);
    fields.Field("_bottomLayout", _bottomLayout);
    fields.Field("_playButton", _playButton);
    fields.Field("_exitButton", _exitButton);
    fields.Field("_musicButton", _musicButton);
    fields.Field("_soundButton", _soundButton);
    fields.Field("_musicOn", _musicOn);
    fields.Field("_musicOff", _musicOff);
    fields.Field("_soundOn", _soundOn);
    fields.Field("_soundOff", _soundOff);
    fields.Field("_eventCollectTransform", _eventCollectTransform);
    fields.Field("_eventCollectImage", _eventCollectImage);
    fields.Field("_eventCollectText", _eventCollectText);
    fields.Field("_cheatPanel", _cheatPanel);
    fields.Field("_devPanel", _devPanel);
    fields.Field("_devText", _devText);
    fields.Field("_visibilityChangeDuration", _visibilityChangeDuration);
    fields.Field("_visibilityChangeEase", _visibilityChangeEase);
}

}  // namespace ui
