#pragma once
// A full-screen picture fade over the level, on a full-screen image of the
// HUD canvas template. GameCanvasFullScreenFadeEffectSignal shows its sprite
// and fades the object's canvas group in, holds and fades it out; a second
// signal during a fade ends the first at its end state and starts from
// there. GamePauseChangedSignal pauses and resumes the running fade. The
// subscriptions are made at injection and end when the component is
// destroyed.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/tween/Sequence.h"

namespace app {
struct GamePauseChangedSignal;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class CanvasGroup;
class Image;
}  // namespace platform::ui

namespace ui {

struct GameCanvasFullScreenFadeEffectSignal;

class GameCanvasFullScreenFadeEffect : public platform::engine::Behaviour {
public:
    void Construct(platform::signals::SignalBus& signalBus);

    void CanvasGroupFadeProccess(const GameCanvasFullScreenFadeEffectSignal& signal);
    void OnGamePauseChanged(const app::GamePauseChangedSignal& signal);
    // Completes and ends the running fade, if any.
    void ForceCompleteProccess();

protected:
    void OnDestroy() override;

private:
    platform::signals::SignalBus* _signalBus = nullptr;
    platform::engine::ObjectRef<platform::ui::Image> _image;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _canvasGroup;
    platform::tween::Sequence _sequence;
    platform::signals::SubscriptionToken _fadeSubscription;
    platform::signals::SubscriptionToken _pauseSubscription;
};

}  // namespace ui
