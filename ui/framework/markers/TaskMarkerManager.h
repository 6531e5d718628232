#pragma once
// One numbered marker per open task, in the task order (started tasks
// before waiting ones, High before Low, older first). A marker goes when its
// task runs or finishes, when a drag-and-drop task waits to be cancelled,
// when the task is removed, and at the level's end (GameOver, Victory);
// every task signal repaints all markers. A second creation signal for a
// task that has a marker is logged and keeps the one marker. The developer
// 'hide UI' command removes every marker; tasks created while it holds get
// none, and hiding off restores nothing.
//
// When the level is loaded (PreGameplay, Gameplay) the pool is grown to one
// marker per interactable of the level (when the level's registry is bound),
// so taps in play take markers from the pool instead of building them.

#include "app/flow/GameSignals.h"
#include "level/tasks/registry/InteractableManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/framework/markers/TaskMarker.h"

#include <memory>
#include <vector>

namespace level {
class Task;
struct TaskCreatedSignal;
struct TaskRemovedSignal;
struct TaskStatusChangedSignal;
}  // namespace level
namespace platform::signals {
class SignalBus;
}

namespace ui {

class TaskMarkerManager : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, TaskMarker::TaskMarkerPool&,
                                        level::InteractableManager*>;

    TaskMarkerManager(platform::signals::SignalBus& signalBus, TaskMarker::TaskMarkerPool& taskMarkerPool,
                      level::InteractableManager* interactables = nullptr)
        : _signalBus(signalBus), _taskMarkerPool(taskMarkerPool), _interactables(interactables) {}

    void Initialize() override;
    void Dispose() override;
    void OnDevHideUI(bool hide);

    TaskMarker* MarkerOf(const level::Task* task) const;
    std::size_t MarkerCount() const { return _taskMarkers.size(); }

private:
    struct Entry {
        std::weak_ptr<level::Task> Task;
        const level::Task* Raw = nullptr;
        TaskMarker* Marker = nullptr;
    };

    void OnTaskCreated(const level::TaskCreatedSignal& signal);
    void OnTaskRemoved(const level::TaskRemovedSignal& signal);
    void OnTaskStatusChanged(const level::TaskStatusChangedSignal& signal);
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void Remove(const level::Task* task);
    void DropGone();
    void UpdateOrder();
    void WarmPool();

    platform::signals::SignalBus& _signalBus;
    TaskMarker::TaskMarkerPool& _taskMarkerPool;
    level::InteractableManager* _interactables;
    std::vector<Entry> _taskMarkers;
    bool _devHideUI = false;
    platform::signals::SubscriptionToken _devHideUIToken;
};

}  // namespace ui
