#pragma once
// The tap mini-game of a ticket state: the worker stands at the state while
// a swing speeds up from the state's MinSpeed to its MaxSpeed (0.25 more
// every 0.25 s); the step ends when the player taps the worker. The yield
// (3 when |cos| of the swing phase is below 0.5, else 1) is written into the
// state's Multiplier and the worker's carried resources whether or not the
// worker was tapped; an untapped stop (queue reset) cancels the interaction.
// The multiply bar hears Start, SpeedChanged and Stop.

#include "core/time/Timer.h"
#include "level/workers/ai/AITask.h"
#include "level/tasks/tasks/WeakTarget.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"

#include <limits>

namespace platform::signals {
class SignalBus;
}

namespace level {

class IWorkerTapProvider;
class RestoreableTicketState;

class AIWaitTapOnWorker : public AITask {
public:
    static constexpr float kTapGameAnimation = 8.0f;
    class Factory : public platform::di::PlaceholderFactory<AIWaitTapOnWorker, RestoreableTicketState*, IAIFacade*> {};
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;

    AIWaitTapOnWorker(RestoreableTicketState* target, IAIFacade* facade, platform::signals::SignalBus& signalBus);

    void Start(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade& aiFacade) override;
    void Stop(IAIFacade& aiFacade) override;
    float LastTime() const override { return std::numeric_limits<float>::max(); }

    // The worker's tap event.
    void Tap() { _normalStop = true; }
    // The yield the phase gives now.
    int YieldMultiplier() const;

private:
    IAIFacade& Worker(IAIFacade& aiFacade) const { return _facade != nullptr ? *_facade : aiFacade; }
    void RemoveTap();

    WeakTarget<RestoreableTicketState> _target;
    IAIFacade* _facade;
    float _time = 0;
    float _currentSpeed = 0;
    int _currentMultiplier = 1;
    bool _normalStop = false;
    core::Timer _timer{0.25f, -1};
    IWorkerTapProvider* _tapProvider = nullptr;
    int _tapHandle = 0;
    platform::signals::SignalBus& _signalBus;
};

}  // namespace level
