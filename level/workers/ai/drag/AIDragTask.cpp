/*
 * Lets pointer signals drive a held worker. Start records the grab offset, subscribes to move and
 * up signals and raises the view's layer; OnMoved then places the worker, while Tick shrinks the
 * offset and reports whether the pointer was lifted. Stop undoes the subscriptions and the layer
 * change.
 */
#include "level/workers/ai/drag/AIDragTask.h"

#include "app/input/IInputManager.h"
#include "app/input/InputSignals.h"
#include "level/tasks/entities/MapEntity.h"
#include "level/workers/ai/AIStepHelpers.h"
#include "level/workers/view/IWorkerView.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/signals/SignalBus.h"

namespace level {

using platform::engine::Vector2;
using platform::engine::Vector3;

// Covers a task destroyed without Stop, which would otherwise leave the bus with handlers on a
// dead object.
AIDragTask::~AIDragTask() { Unsubscribe(); }

// The flag makes repeated calls harmless: Stop and then the destructor both come here.
void AIDragTask::Unsubscribe() {
    if (!_subscribed) return;
    _signalBus.TryUnsubscribe<app::InputPreMovedSignal>(this, &AIDragTask::OnMoved);
    _signalBus.TryUnsubscribe<app::InputPreUpSignal>(this, &AIDragTask::OnUp);
    _subscribed = false;
}

// Null when no worker was given, when it is not a WorkerFacade or when its view is not a
// MapEntity; callers then leave the layer alone.
MapEntity* AIDragTask::View() const {
    auto* facade = dynamic_cast<WorkerFacade*>(_workerFacade);
    return facade != nullptr ? dynamic_cast<MapEntity*>(facade->GetWorkerView()) : nullptr;
}

void AIDragTask::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    IAIFacade& dragged = _workerFacade != nullptr ? *_workerFacade : aiFacade;
    dragged.GetAnimationController().SetState(EAIAnimationState::Dancing, false);
    dragged.GetViewController().SetVisibility(true);
    const Vector3 pointer = _inputManager.GetPointerPosition();
    platform::engine::SceneObject* object = ai_steps::WorkerObject(dragged);
    const Vector3 position = object != nullptr ? object->transform().position() : Vector3::zero();
    // With the worker at x = 5 and the pointer at x = 3 the offset is 2, so the first move does
    // not make the worker jump.
    _deltaPosition = Vector2(position.x - pointer.x, position.y - pointer.y);
    _signalBus.Subscribe<app::InputPreMovedSignal>(this, &AIDragTask::OnMoved);
    _signalBus.Subscribe<app::InputPreUpSignal>(this, &AIDragTask::OnUp);
    _subscribed = true;
    _signalBus.Fire(app::WorkerDragedSignal{&dragged});
    if (MapEntity* view = View()) {
        _lastLayer = view->Layer;
        view->Layer = EVirtualLayer::Layer10;
    }
}

void AIDragTask::OnMoved(const app::InputPreMovedSignal& signal) {
    if (_workerFacade == nullptr) return;
    ai_steps::PlaceWorker(*_workerFacade, _deltaPosition.x + signal.CurrentPosition.x,
                          _deltaPosition.y + signal.CurrentPosition.y);
}

// Only sets a flag; the step ends when the next Tick returns it.
void AIDragTask::OnUp() { _cancelTask = true; }

bool AIDragTask::Tick(IAIFacade&) {
    // An offset of length 1 takes 21 ticks to fall below 0.01, where the shrinking stops. The new
    // offset shows at the next move signal, since Tick does not place the worker.
    if (_deltaPosition.magnitude() > 0.01f) _deltaPosition = _deltaPosition * 0.8f;
    return _cancelTask;
}

void AIDragTask::Stop(IAIFacade& aiFacade) {
    AITask::Stop(aiFacade);
    ai_steps::SetStaying(aiFacade);
    Unsubscribe();
    if (MapEntity* view = View()) view->Layer = _lastLayer;
}

}  // namespace level
