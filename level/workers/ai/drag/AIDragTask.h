#pragma once
// The player holds a worker: it dances under the finger, drawn above the
// map, until the finger is lifted. The grab offset shrinks each frame so
// the worker slides under the finger.

#include "app/input/IInputManager.h"
#include "level/tasks/entities/EVirtualLayer.h"
#include "level/workers/ai/AITask.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/signals/SignalBus.h"

namespace platform::signals {
class SignalBus;
}
namespace app {
class IInputManager;
struct InputPreMovedSignal;
struct InputPreUpSignal;
}  // namespace app

namespace level {

class MapEntity;

class AIDragTask : public AITask {
public:
    class Factory : public platform::di::PlaceholderFactory<AIDragTask, IAIFacade*> {};
    using Inject = platform::di::Inject<platform::signals::SignalBus&, app::IInputManager&>;

    AIDragTask(IAIFacade* workerFacade, platform::signals::SignalBus& signalBus, app::IInputManager& inputManager)
        : _signalBus(signalBus), _workerFacade(workerFacade), _inputManager(inputManager) {}
    ~AIDragTask() override;

    void Start(IAIFacade& aiFacade) override;
    void Stop(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade& aiFacade) override;

private:
    void OnMoved(const app::InputPreMovedSignal& signal);
    void OnUp();
    void Unsubscribe();
    MapEntity* View() const;

    platform::signals::SignalBus& _signalBus;
    IAIFacade* _workerFacade;
    bool _cancelTask = false;
    EVirtualLayer _lastLayer = EVirtualLayer::Layer5;
    platform::engine::Vector2 _deltaPosition;
    app::IInputManager& _inputManager;
    bool _subscribed = false;
};

}  // namespace level
