#pragma once
// The player released a worker: a droppable target under the finger gets a
// drop task for it; without one (or when the task manager refuses) the
// worker is carried back to where the drag began.

#include "app/input/IInputManager.h"
#include "app/input/InputManagerSettings.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/workers/ai/AITask.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/signals/SignalBus.h"

namespace platform::signals {
class SignalBus;
}
namespace platform::engine {
class SceneObject;
}
namespace app {
class IInputManager;
struct InputManagerSettings;
}  // namespace app

namespace level {

class TaskManager;

class AIDropTask : public AITask {
public:
    class Factory : public platform::di::PlaceholderFactory<AIDropTask, platform::engine::Vector2> {};
    using Inject = platform::di::Inject<const app::InputManagerSettings&, app::IInputManager&, TaskManager*,
                                        platform::signals::SignalBus&>;

    AIDropTask(const platform::engine::Vector2& lastPosition, const app::InputManagerSettings& inputManagerSettings,
               app::IInputManager& inputManager, TaskManager* taskManager, platform::signals::SignalBus& signalBus)
        : _lastPosition(lastPosition),
          _inputManagerSettings(inputManagerSettings),
          _inputManager(inputManager),
          _taskManager(taskManager),
          _signalBus(signalBus) {}

    void Start(IAIFacade& aiFacade) override;
    void Stop(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade& aiFacade) override;
    float LastTime() const override { return 0.1f; }

    // The droppable objects under a point, nearest first (workers skipped,
    // proxies followed). Empty over the interface or without an event system.
    std::vector<platform::engine::SceneObject*> FindDropTargets(const platform::engine::Vector2& pointer) const;

private:
    platform::engine::Vector2 _lastPosition;
    const app::InputManagerSettings& _inputManagerSettings;
    app::IInputManager& _inputManager;
    TaskManager* _taskManager;
    platform::signals::SignalBus& _signalBus;
    bool _isDrop = false;
};

}  // namespace level
