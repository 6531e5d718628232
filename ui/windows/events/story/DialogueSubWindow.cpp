/*
 * Runs a two-button question panel whose texts and actions arrive in one parameter struct.
 * Construct hooks the two buttons, Show stores the struct, fills the labels and opens the group
 * for input, and a click runs the stored action. The panel does not close itself on a click, so an
 * action that should close it has to call Hide. The canvas group carries both the fade and the
 * shown state.
 */
#include "ui/windows/events/story/DialogueSubWindow.h"

#include "fx/audio/AudioSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

namespace ui {

// The click callbacks capture this, so their tokens are kept in members and dropped in OnDestroy.
// The signal bus is kept as a pointer and must outlive the panel.
void DialogueSubWindow::Construct(core::ILocalizationSystem* localizationSystem, platform::signals::SignalBus& signalBus) {
    _localizationSystem = localizationSystem;
    _signalBus = &signalBus;
    if (platform::ui::Button* yes = _yesButton.Get()) _yesClick = yes->onClick().Add([this] { OnYesClick(); });
    if (platform::ui::Button* no = _noButton.Get()) _noClick = no->onClick().Add([this] { OnNoClick(); });
}

void DialogueSubWindow::OnDestroy() {
    _yesClick = {};
    _noClick = {};
}

// Calling it on an open panel swaps the texts and actions in place.
void DialogueSubWindow::Show(DialogueSubWindowParam param) {
    _currentParam = std::move(param);
    // The table points into _currentParam, so the move above has to come first.
    const std::pair<platform::ui::Text*, const std::string*> texts[] = {{_no.Get(), &_currentParam.No},
                                                                        {_yes.Get(), &_currentParam.Yes},
                                                                        {_header.Get(), &_currentParam.Header},
                                                                        {_description.Get(), &_currentParam.Description}};
    for (const auto& [text, value] : texts) {
        if (text != nullptr) text->SetText(*value);
    }
    // Input opens before the fade starts, so the buttons can be clicked while the panel is still
    // fading in.
    if (platform::ui::CanvasGroup* group = _dialogueWindow.Get()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    Fade(1.0f, kFadeSeconds);
}

// Input closes before the fade, so IsShown turns false at once although the panel may stay visible
// for up to half a second.
void DialogueSubWindow::Hide(bool force) {
    if (platform::ui::CanvasGroup* group = _dialogueWindow.Get()) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    Fade(0.0f, force ? 0.0f : kFadeSeconds);
}

void DialogueSubWindow::Fade(float alpha, float seconds) {
    platform::ui::CanvasGroup* group = _dialogueWindow.Get();
    if (group == nullptr) return;
    // A fade still running would go on writing its own alpha over the one set here.
    platform::tween::Kill(*group);
    if (seconds <= 0.0f) {
        group->SetAlpha(alpha);
        return;
    }
    platform::tween::DOFade(*group, alpha, seconds);
}

// Reads the input flag and not the alpha, which makes it independent of how far a fade has come.
bool DialogueSubWindow::IsShown() const {
    const platform::ui::CanvasGroup* group = _dialogueWindow.Get();
    return group != nullptr && group->interactable();
}

void DialogueSubWindow::OnYesClick() {
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
    if (_currentParam.YesAction) {
        // Runs a copy, because the action may call Show, which replaces _currentParam and would
        // destroy the function while it runs.
        auto action = _currentParam.YesAction;
        action();
    }
}

void DialogueSubWindow::OnNoClick() {
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
    if (_currentParam.NoAction) {
        auto action = _currentParam.NoAction;
        action();
    }
}

void DialogueSubWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_no", _no);
    fields.Field("_yes", _yes);
    fields.Field("_header", _header);
    fields.Field("_description", _description);
    fields.Field("_dialogueWindow", _dialogueWindow);
    fields.Field("_yesButton", _yesButton);
    fields.Field("_noButton", _noButton);
}

}  // namespace ui
