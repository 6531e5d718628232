#pragma once
// The older stand-alone fader, with a fader instance of its own. The
// constructor makes it transparent (not blocking input); each tick moves its
// opacity towards the target at _fadeSpeed per second of frame time, with
// the same input flags as the transitions' fader; SetAlpha puts it in front
// of its siblings and sets the target. Nothing in the game calls SetAlpha,
// so it stays transparent.

#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"

namespace platform::ui {
class CanvasGroup;
}

namespace app {

class FadeManager : public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::ITickable>;
    using Inject = platform::di::Inject<platform::di::Id<"FadeManagerFader", platform::ui::CanvasGroup&>,
                                        platform::di::Id<"FadeManagerSpeed", int>>;
    FadeManager(platform::ui::CanvasGroup& group, int fadeSpeed);

    void SetAlpha(float target);
    bool IsFadeCompleted() const;
    void Tick() override;

private:
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _group;
    int _fadeSpeed;
    float _currentAlpha = 0.0f;
};

}  // namespace app
