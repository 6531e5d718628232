/*
 * Plays one picture fade at a time on a canvas group, driven by two signals. Construct finds the
 * image and the group on its own object and subscribes. A fade signal then builds a new sequence
 * and keeps it in _sequence, the handle through which pause signals reach it.
 */
#include "ui/framework/canvases/GameCanvasFullScreenFadeEffect.h"

#include "app/flow/GameSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "ui/framework/canvases/GameCanvasFullScreenFadeEffectSignal.h"

namespace ui {

void GameCanvasFullScreenFadeEffect::Construct(platform::signals::SignalBus& signalBus) {
    _signalBus = &signalBus;
    _image = gameObject().GetComponent<platform::ui::Image>();
    _canvasGroup = gameObject().GetComponent<platform::ui::CanvasGroup>();
    _fadeSubscription = signalBus.Subscribe<GameCanvasFullScreenFadeEffectSignal>(
        [this](const GameCanvasFullScreenFadeEffectSignal& signal) { CanvasGroupFadeProccess(signal); });
    _pauseSubscription = signalBus.Subscribe<app::GamePauseChangedSignal>(
        [this](const app::GamePauseChangedSignal& signal) { OnGamePauseChanged(signal); });
}

void GameCanvasFullScreenFadeEffect::OnDestroy() {
    // The handlers capture this, so both subscriptions must end before the component goes away.
    _fadeSubscription.Reset();
    _pauseSubscription.Reset();
    _signalBus = nullptr;
}

void GameCanvasFullScreenFadeEffect::CanvasGroupFadeProccess(const GameCanvasFullScreenFadeEffectSignal& signal) {
    platform::ui::CanvasGroup* group = _canvasGroup.Get();
    platform::ui::Image* image = _image.Get();
    if (group == nullptr || image == nullptr) return;
    // The old fade ends before the sprite changes, so it does not compete with the new one for the
    // same alpha. With durations of 0.5, 2 and 0.5 the new sequence lasts 3 seconds.
    ForceCompleteProccess();
    image->SetSprite(signal.Sprite);
    _sequence = platform::tween::Tween::Sequence()
                    .SetTarget(*group)
                    .Append(platform::tween::DOFade(*group, 1.0f, signal.FadeInDuration))
                    .AppendInterval(signal.FadeWaitDuration)
                    .Append(platform::tween::DOFade(*group, 0.0f, signal.FadeOutDuration));
}

void GameCanvasFullScreenFadeEffect::OnGamePauseChanged(const app::GamePauseChangedSignal& signal) {
    if (!_sequence.IsActive()) return;
    if (signal.Flag) {
        _sequence.Pause();
    } else {
        _sequence.Play();
    }
}

void GameCanvasFullScreenFadeEffect::ForceCompleteProccess() {
    // The true argument takes the fade to its end values instead of leaving the alpha where it
    // was.
    if (_sequence.IsActive()) _sequence.Kill(true);
    _sequence = platform::tween::Sequence();
}

}  // namespace ui
