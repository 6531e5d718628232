#pragma once
// A fade of the shared fader (a canvas group) to a target opacity at
// _fadeSpeed opacity per second of frame time. Start activates the fader
// and puts it in front of its siblings; the opacity starts from whatever it
// is. Each Update moves it towards the target; the update that finds it
// already there sets the target exactly, deactivates the fader for a target
// of (about) 0, and reports the end, one frame after the target was reached.

#include "app/transitions/ITransition.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/objects/ObjectRef.h"

namespace platform::ui {
class CanvasGroup;
}

namespace app {

class FadeTransition : public ITransition {
public:
    // Argument: the target opacity; the speed comes from the installer.
    class Factory : public platform::di::PlaceholderFactory<FadeTransition, float> {};

    using Inject = platform::di::Inject<platform::di::Id<"TransitionFader", platform::ui::CanvasGroup&>,
                                        platform::di::Id<"FadeSpeed", float>>;
    FadeTransition(float fadeTarget, platform::ui::CanvasGroup& canvasGroup, float fadeSpeed);

    void Start() override;
    void Stop() override;
    bool Update() override;

private:
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _canvasGroup;
    float _fadeSpeed;
    float _fadeTarget;
    float _currentAlpha = 0.0f;
};

}  // namespace app
