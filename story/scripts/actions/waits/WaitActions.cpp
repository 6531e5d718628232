// The level script's waits (each finishes itself; none sends an event).

#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IBalanceSettingsProvider.h"
#include "level/interactables/providers/IResourceConsumer.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/IWorker.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"
#include "story/comics/ComicsBubbleWindow.h"
#include "story/scripts/actions/waits/WaitForObjectAviability.h"
#include "story/scripts/actions/waits/WaitIsInteractableObject.h"
#include "story/scripts/actions/waits/WaitLightForObject.h"
#include "story/scripts/actions/waits/WaitResourcesForObject.h"
#include "story/scripts/actions/waits/WaitTaskForObject.h"
#include "story/scripts/actions/waits/WaitWhileTutorialOrComics.h"
#include "story/scripts/actions/waits/WaitWorkerForObject.h"
#include "story/tutorials/TutorialWindow.h"
#include "ui/windows/managers/GameWindowManager.h"

#include <exception>

namespace story {
namespace {

// A test that throws (a component that went missing) ends the wait.
template <class F>
bool HoldsOrFails(F&& test) {
    // Only exceptions derived from std::exception become true; anything else thrown passes on to
    // the calling update.
    try {
        return test();
    } catch (const std::exception&) {
        // Callers finish on true, so a failing test lets the level script move on instead of
        // failing again on each update.
        return true;
    }
}

}  // namespace

// --- WaitForObjectAviability
void WaitForObjectAviability::ReadFields(const nlohmann::json& fields) { Read(_gameObject, fields, "GameObject"); }
// These pointers may stay null. OnEnter skips its task check without a task manager, and OnUpdate
// finishes when the resource or worker manager is missing.
void WaitForObjectAviability::OnSetOption(platform::di::DiContainer& c) {
    _resourceManager = c.TryResolve<level::ResourceManager>();
    _workerManager = c.TryResolve<level::WorkerManager>();
    _taskManager = c.TryResolve<level::TaskManager>();
}
// The kept components outlive a single entry, so they are dropped here along with the managers;
// otherwise a later entry could fall back on an object from before the disposal.
void WaitForObjectAviability::OnDispose() {
    _resourceManager = nullptr;
    _workerManager = nullptr;
    _taskManager = nullptr;
    _consumer.Reset();
    _balance.Reset();
}
void WaitForObjectAviability::OnEnter() {
    platform::engine::SceneObject* object = _gameObject.Value();
    auto* target = object != nullptr ? object->GetComponent<level::ITaskTarget>() : nullptr;
    // A task already open for this object can settle the wait here, without looking at stock or
    // workers. In that case the components are not taken and the update test is not needed.
    if (target != nullptr && _taskManager != nullptr) {
        if (auto task = _taskManager->GetTaskForTarget(*target)) {
            const level::ETaskStatus status = task->GetStatus();
            const bool open = status != level::ETaskStatus::Finished && status != level::ETaskStatus::Cancelled &&
                              status != level::ETaskStatus::Done;
            const auto workers = task->GetAssignedWorkers();
            // The empty test comes first because front() needs at least one worker. Only the first
            // worker's time counts: at 0.5 the wait finishes, while at 0.05, or exactly 0.1, it
            // goes on to the stock and worker test.
            if (open && (workers.empty() || workers.front()->GetLastTimeCurrentTask() > 0.1f)) {
                Finish();
                return;
            }
        }
    }
    _consumer.Take(object);
    _balance.Take(object);
}
void WaitForObjectAviability::OnUpdate(float) {
    // Both components are fetched again on each update, since their owner may be destroyed while
    // the wait runs and Get then returns null.
    if (HoldsOrFails([this] {
            level::IResourceConsumer* consumer = _consumer.Get();
            level::IBalanceSettingsProvider* balance = _balance.Get();
            if (consumer == nullptr || balance == nullptr || _resourceManager == nullptr || _workerManager == nullptr) {
                // The throw is caught by HoldsOrFails and read as true, so having nothing to test
                // finishes the wait.
                throw std::runtime_error("nothing to test");
            }
            const auto settings = balance->GetBalanceSettings();
            if (!settings) throw std::runtime_error("no balance");
            // Both conditions must hold in the same update. The consumed resources and the balance
            // are asked for anew each time, so a change in either during the wait is followed.
            return _resourceManager->HasResources(consumer->GetConsumedResources()) &&
                   _workerManager->HasWorkers(settings->WorkerType, settings->WorkerCount);
        })) {
        Finish();
    }
}

// --- WaitIsInteractableObject
void WaitIsInteractableObject::ReadFields(const nlohmann::json& fields) { Read(_gameObject, fields, "GameObject"); }
// The controller is looked up on each update and nothing is kept between them, so the wait follows
// whatever object the field holds at that moment. Without a controller it keeps waiting.
void WaitIsInteractableObject::OnUpdate(float) {
    if (auto* controller = _gameObject.GetComponent<level::StateController>(); controller != nullptr && controller->IsInteractable()) {
        Finish();
    }
}

// --- WaitLightForObject
void WaitLightForObject::ReadFields(const nlohmann::json& fields) { Read(_gameObject, fields, "GameObject"); }
void WaitLightForObject::OnSetOption(platform::di::DiContainer&) {}
void WaitLightForObject::OnDispose() { _controller.Reset(); }
void WaitLightForObject::OnEnter() { _controller.Take(_gameObject.Value()); }
void WaitLightForObject::OnUpdate(float) {
    level::StateController* controller = _controller.Get();
    // The null test short-circuits, so the lambda runs only with a live controller. A controller
    // whose object is destroyed during the wait also ends it.
    if (controller == nullptr || HoldsOrFails([controller] { return controller->IsLightAvailable(); })) Finish();
}

// --- WaitResourcesForObject
void WaitResourcesForObject::ReadFields(const nlohmann::json& fields) { Read(_gameObject, fields, "GameObject"); }
void WaitResourcesForObject::OnSetOption(platform::di::DiContainer& c) {
    _resourceManager = c.TryResolve<level::ResourceManager>();
}
void WaitResourcesForObject::OnDispose() {
    _resourceManager = nullptr;
    _consumer.Reset();
}
void WaitResourcesForObject::OnEnter() {
    _consumer.Take(_gameObject.Value());
    // This tests what is kept, not just what this object has: a live consumer from an earlier
    // entry keeps the wait going even when the present object has none.
    if (_consumer.Get() == nullptr) Finish();
}
void WaitResourcesForObject::OnUpdate(float) {
    level::IResourceConsumer* consumer = _consumer.Get();
    // The null tests must stay ahead of the lambda, which dereferences both pointers. The consumer
    // can still turn null after OnEnter, if its object is destroyed.
    if (consumer == nullptr || _resourceManager == nullptr ||
        HoldsOrFails([&] { return _resourceManager->HasResources(consumer->GetConsumedResources()); })) {
        Finish();
    }
}

// --- WaitTaskForObject
void WaitTaskForObject::ReadFields(const nlohmann::json& fields) { Read(_gameObject, fields, "GameObject"); }
void WaitTaskForObject::OnSetOption(platform::di::DiContainer& c) { _signalBus = &c.Bus(); }
// The handler captures this, so the subscription is released here as well, for a wait disposed of
// without passing through OnExit.
void WaitTaskForObject::OnDispose() {
    _created.Reset();
    _signalBus = nullptr;
    _target.Reset();
}
void WaitTaskForObject::OnEnter() {
    _target.Take(_gameObject.Value());
    // This wait has no update to fall back on: only the signal can finish it once it is
    // subscribed. With no target to match or no declared signal it would never end, so it finishes
    // here.
    if (_target.Get() == nullptr || _signalBus == nullptr || !_signalBus->IsDeclared<level::TaskCreatedSignal>()) {
        Finish();
        return;
    }
    // Subscribing on enter means that a task created earlier is not noticed; only signals sent
    // from now on count.
    _created = _signalBus->Subscribe<level::TaskCreatedSignal>(
        [this](const level::TaskCreatedSignal& s) { OnTaskCreated(s); });
}
void WaitTaskForObject::OnExit() { _created.Reset(); }
void WaitTaskForObject::OnTaskCreated(const level::TaskCreatedSignal& signal) {
    if (IsFinished() || signal.Task == nullptr) return;
    level::ITaskTarget* target = _target.Get();
    // Targets are compared by address, so the task must point at the very component taken on
    // enter. If its object has been destroyed, Get returns null and no task matches.
    if (target != nullptr && &signal.Task->GetTarget() == target) {
        // Unsubscribes before finishing, so that another task created as a result of Finish does
        // not come back into this handler.
        _created.Reset();
        Finish();
    }
}

// --- WaitWhileTutorialOrComics
void WaitWhileTutorialOrComics::OnSetOption(platform::di::DiContainer& c) {
    _windowManager = c.TryResolve<ui::GameWindowManager>();
}
void WaitWhileTutorialOrComics::OnDispose() {
    _windowManager = nullptr;
    _armed = false;
}
// A level that lacks one of the windows counts it as not showing: the wait
// must not hang on a window that can never open.
void WaitWhileTutorialOrComics::OnEnter() { _armed = _windowManager != nullptr; }
void WaitWhileTutorialOrComics::OnUpdate(float) {
    if (!_armed || _windowManager == nullptr) return;
    // Either window is enough to hold the wait; both must be closed in the same update. If neither
    // shows at the start, an armed wait finishes on its first update.
    if (_windowManager->IsShowingWindow<TutorialWindow>() || _windowManager->IsShowingWindow<ComicsBubbleWindow>()) return;
    // Disarmed before Finish, so further updates do nothing until OnEnter arms the wait again.
    _armed = false;
    Finish();
}

// --- WaitWorkerForObject
void WaitWorkerForObject::ReadFields(const nlohmann::json& fields) { Read(_gameObject, fields, "GameObject"); }
void WaitWorkerForObject::OnSetOption(platform::di::DiContainer& c) {
    _workerManager = c.TryResolve<level::WorkerManager>();
    _taskManager = c.TryResolve<level::TaskManager>();
}
void WaitWorkerForObject::OnDispose() {
    _workerManager = nullptr;
    _taskManager = nullptr;
    _balance.Reset();
}
void WaitWorkerForObject::OnEnter() {
    _balance.Take(_gameObject.Value());
    if (_balance.Get() == nullptr) Finish();
}
void WaitWorkerForObject::OnUpdate(float) {
    level::IBalanceSettingsProvider* balance = _balance.Get();
    // Repeated on each update although OnEnter checks the balance, because its object may be
    // destroyed later and the managers are not checked on enter.
    if (balance == nullptr || _workerManager == nullptr || _taskManager == nullptr) {
        Finish();
        return;
    }
    if (HoldsOrFails([&] {
            const auto settings = balance->GetBalanceSettings();
            if (!settings) throw std::runtime_error("no balance");
            // The mode is read on each update, so a switch during the wait changes the test. With
            // a WorkerCount of 2, three registered workers and one of them free, Multiclick passes
            // while the other branch keeps waiting.
            if (_taskManager->GetMode() == level::TaskManager::ETaskManagerMode::Multiclick) {
                return _workerManager->HasWorkers(settings->WorkerType, settings->WorkerCount);
            }
            return _workerManager->HasFreeWorkers(settings->WorkerType, settings->WorkerCount);
        })) {
        Finish();
    }
}

}  // namespace story
