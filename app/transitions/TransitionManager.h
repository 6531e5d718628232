#pragma once
// Plays full-screen transitions one after another. Queueing into an empty
// queue starts the transition at once; the rest wait. Each tick updates the
// head; when it reports its end it is stopped and removed, and the next one
// is started (its first update comes with the next tick). So of several
// transitions queued together into an empty queue only the first starts at
// once.

#include "app/transitions/CircleTransition.h"
#include "app/transitions/FadeTransition.h"
#include "app/transitions/ITransition.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"

#include <deque>
#include <memory>
#include <vector>

namespace app {

class TransitionManager : public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::ITickable>;
    using Inject = platform::di::Inject<FadeTransition::Factory&, CircleTransition::Factory&>;
    TransitionManager(FadeTransition::Factory& fadeTransitionFactory, CircleTransition::Factory& circleTransitionFactory);

    // Opacity 1 covers the screen, 0 uncovers it.
    void Fade(float target);
    void Circle(float x, float y, float fromRadius, float toRadius, float delay, float speed);
    void Queue(std::vector<std::unique_ptr<ITransition>> transitions);
    bool IsTransitionsCompleted() const { return _currentTransitions.empty(); }

    void Tick() override;

private:
    FadeTransition::Factory& _fadeTransitionFactory;
    CircleTransition::Factory& _circleTransitionFactory;
    std::deque<std::unique_ptr<ITransition>> _currentTransitions;
};

}  // namespace app
