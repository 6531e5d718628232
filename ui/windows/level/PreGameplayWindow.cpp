/*
 * Switches a canvas layer on and off through its object's active flag and the alpha and input
 * flags of its CanvasGroup. Construct creates that group, so it has to run before Show or Hide,
 * which use the pointer unchecked. Both also force running tweens to their end, so that none
 * carries on after the switch.
 */
#include "ui/windows/level/PreGameplayWindow.h"

#include "app/text/LocalizationChangedSignal.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "ui/windows/managers/GameWindowManager.h"

namespace ui {

void PreGameplayWindow::Construct(GameWindowManager& windowManager, core::ILocalizationSystem* localizationSystem,
                                  IUIIconLocator* iconLocator, platform::signals::SignalBus& signalBus) {
    _windowManager = &windowManager;
    _localizationSystem = localizationSystem;
    _iconLocator = iconLocator;
    _signalBus = &signalBus;
    _canvasGroup = &gameObject().AddComponent<platform::ui::CanvasGroup>();
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
    windowManager.RegisterWindow(*this);
    // On a bus where the signal is not declared the token stays empty, and Localize is then not
    // called through it.
    if (signalBus.IsDeclared<app::LocalizationChangedSignal>()) {
        _localizationChanged = signalBus.Subscribe<app::LocalizationChangedSignal>(
            [this](const app::LocalizationChangedSignal&) { Localize(); });
    }
}

void PreGameplayWindow::Show(std::vector<std::any>) {
    gameObject().SetActive(true);
    _canvasGroup->SetInteractable(true);
    _canvasGroup->SetBlocksRaycasts(true);
    _canvasGroup->SetAlpha(1);
    platform::tween::Complete(_canvasGroup);
    platform::tween::Complete(transform());
    if (_sequence.IsActive()) _sequence.Complete(true);
}

void PreGameplayWindow::Hide() {
    platform::tween::Complete(_canvasGroup);
    if (_sequence.IsActive()) _sequence.Complete(true);
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
    gameObject().SetActive(false);
    _canvasGroup->SetAlpha(0);
}

// Answers false before Construct too, while the group is still null.
bool PreGameplayWindow::IsShowing() const { return _canvasGroup != nullptr && _canvasGroup->interactable(); }

}  // namespace ui
