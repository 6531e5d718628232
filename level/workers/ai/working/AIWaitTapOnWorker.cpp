/*
 * Couples a tap listener with a phase that advances on every tick. Start resets the phase and
 * subscribes to the tap, Tick moves the phase on at a rising speed and reports done once a tap has
 * set _normalStop, and Stop turns the phase reached by then into a multiplier for the worker and
 * the state. The target is held weakly and looked up again in each of these methods, because it
 * may vanish while the step runs.
 */
#include "level/workers/ai/working/AIWaitTapOnWorker.h"

#include "level/interactables/states/ticket/RestoreableTicketState.h"
#include "level/workers/ai/AIStepHelpers.h"
#include "level/workers/worker/IWorkerTapProvider.h"
#include "level/workers/worker/WorkerController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/workers/MultiplySignals.h"

#include <cmath>

namespace level {
namespace {

// The worker's controller; a facade that is no worker may answer taps itself.
IWorkerTapProvider* TapProviderOf(IAIFacade& facade) {
    if (auto* worker = dynamic_cast<WorkerFacade*>(&facade)) return worker->GetWorkerController();
    return dynamic_cast<IWorkerTapProvider*>(&facade);
}

}  // namespace

AIWaitTapOnWorker::AIWaitTapOnWorker(RestoreableTicketState* target, IAIFacade* facade,
                                     platform::signals::SignalBus& signalBus)
    : _target(target), _facade(facade), _signalBus(signalBus) {}

void AIWaitTapOnWorker::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    _normalStop = false;
    RestoreableTicketState* target = _target.Get();
    if (target != nullptr) ai_steps::TurnToward(aiFacade, ai_steps::TargetStatePosition(*target));
    aiFacade.GetAnimationController().SetState(EAIAnimationState::Staying, false);
    aiFacade.GetAnimationController().SetInteractAnimation(kTapGameAnimation);
    _tapProvider = TapProviderOf(Worker(aiFacade));
    // The lambda captures this, so the subscription must not outlive the step; Stop ends it
    // through RemoveTap.
    if (_tapProvider != nullptr) _tapHandle = _tapProvider->AddTapEvent([this] { Tap(); });
    const float minSpeed = target != nullptr ? target->MinSpeed : 0.0f;
    _signalBus.TryFire(ui::MultiplyStartSignal{target, 1, minSpeed});
    _time = 0;
    _currentSpeed = minSpeed;
}

bool AIWaitTapOnWorker::Tick(IAIFacade&) {
    // The phase is summed frame by frame, so a change of speed alters only its pace from here on
    // and the swing doesn't jump.
    _time += platform::engine::Time::deltaTime() * _currentSpeed;
    if (_timer.Tick()) {
        RestoreableTicketState* target = _target.Get();
        const float minSpeed = target != nullptr ? target->MinSpeed : 0.0f;
        const float maxSpeed = target != nullptr ? target->MaxSpeed : 0.0f;
        _currentSpeed += 0.25f;
        // With MinSpeed 2 and MaxSpeed 4 the midpoint is 3: speed 3 still gives 1, 3.25 gives 2,
        // and so does 4; the next step to 4.25 is clamped to 4 and gives 3.
        if (_currentSpeed > maxSpeed) {
            _currentSpeed = maxSpeed;
            _currentMultiplier = 3;
        } else {
            _currentMultiplier = (maxSpeed + minSpeed) * 0.5f < _currentSpeed ? 2 : 1;
        }
        _signalBus.TryFire(ui::MultiplySpeedChangedSignal{target, _currentSpeed, _currentMultiplier});
    }
    return _normalStop;
}

// Phase 0 has a cosine of 1 and yields 1; phase 1.5 has about 0.07 and yields 3.
int AIWaitTapOnWorker::YieldMultiplier() const { return std::abs(std::cos(_time)) < 0.5f ? 3 : 1; }

void AIWaitTapOnWorker::Stop(IAIFacade& aiFacade) {
    AITask::Stop(aiFacade);
    RestoreableTicketState* target = _target.Get();
    _signalBus.TryFire(ui::MultiplyStopSignal{target});
    if (!_normalStop) {
        if (target != nullptr) target->OnInteractionCancelled();
        aiFacade.GetViewController().SetDirection(eDirection::Bottom);
    }
    const int multiplier = YieldMultiplier();
    if (auto* worker = dynamic_cast<WorkerFacade*>(&Worker(aiFacade))) {
        if (WorkerController* controller = worker->GetWorkerController()) controller->SetResourceMultiplier(multiplier);
    }
    RemoveTap();
    if (target != nullptr) target->Multiplier = multiplier;
    ai_steps::SetStaying(aiFacade);
}

// Clearing the pointer makes a repeated call do nothing, as does a step that found no tap
// provider.
void AIWaitTapOnWorker::RemoveTap() {
    if (_tapProvider != nullptr) _tapProvider->RemoveTapEvent(_tapHandle);
    _tapProvider = nullptr;
}

}  // namespace level
