#pragma once
// Reminds an idle player where the goals are: after 3 seconds of unpaused
// play and then every GoalsHighlightTime seconds it flashes the targets of
// the open goals one after another from left to right, 0.1 seconds apart.
// Progress on a goal target (its task done, a goal event naming it, its
// removal) breaks a running sweep off; the count goes on regardless, and a
// pause neither counts nor sweeps.
//
// The sweep runs on the shared runner; without one nothing sweeps. Targets
// whose position cannot be read (gone, or not a scene object) flash last, in
// the order the goals name them. Dispose stops the sweep and unsubscribes.

#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"

#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace app {
class AsyncManager;
class GamePauseManager;
}  // namespace app

namespace level {

class GoalManager;

class GoalHighlightHandler : public platform::di::ITickable, public platform::di::IDisposable {
public:
    static constexpr float kStepDelay = 0.1f;
    // The first sweep comes this much earlier than a full period.
    static constexpr float kFirstSweepLead = 3.0f;

    using Interfaces = platform::di::Interfaces<platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<app::AsyncManager*, app::GamePauseManager*, platform::signals::SignalBus&,
                                        GoalManager&, platform::di::Id<"GoalsHighlightTime", float>>;
    GoalHighlightHandler(app::AsyncManager* asyncManager, app::GamePauseManager* gamePauseManager,
                         platform::signals::SignalBus& signalBus, GoalManager& goalManager, float timeout);
    ~GoalHighlightHandler() override;

    void Tick() override;
    void Dispose() override;
    // Targets already flashed keep their effect.
    void StopHighlight();

    bool IsHighlighting() const;

private:
    platform::routines::Routine Highlight(float stepDelay);
    // Whether the object is one of the targets of an open goal.
    bool IsOpenGoalTarget(const void* object) const;

    app::AsyncManager* _asyncManager;
    app::GamePauseManager* _gamePauseManager;
    platform::signals::SignalBus& _signalBus;
    GoalManager& _goalManager;
    float _timeout;
    float _currentTime;
    platform::routines::RoutineHandle _highlightCorutine;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace level
