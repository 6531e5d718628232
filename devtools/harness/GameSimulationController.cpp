#include "devtools/harness/GameSimulationController.h"

#include "app/flow/IGameStateSource.h"
#include "devtools/harness/TestInputManager.h"
#include "level/interactables/controller/IStateController.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/states/restoreable/RestoreableState.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/timer/TimerSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/FailWindow.h"
#include "ui/windows/IWindowManager.h"
#include "ui/windows/IncreaseLevelTimeSignal.h"

namespace devtools {

GameSimulationController::GameSimulationController(app::IInputManager& inputManager,
                                                   app::IGameStateSource& gameManager,
                                                   platform::signals::SignalBus& signalBus,
                                                   ui::IWindowManager& windowManager)
    : _gameManager(gameManager),
      _signalBus(signalBus),
      _inputManager(dynamic_cast<TestInputManager*>(&inputManager)),
      _windowManager(windowManager) {}

GameSimulationController::~GameSimulationController() = default;

void GameSimulationController::InjectSceneContext(platform::di::DiContainer& sceneContainer) {
    _interactableManager = &sceneContainer.Resolve<level::InteractableManager>();
    _taskManager = &sceneContainer.Resolve<level::TaskManager>();
    _resourceManager = &sceneContainer.Resolve<level::ResourceManager>();
    _sceneBus = &sceneContainer.Bus();
    _sceneBus->Subscribe<level::TimeoutSignal>(this, &GameSimulationController::OnTimeout);
}

bool GameSimulationController::IsSimulationFinished() const {
    return _gameManager.GetCurrentState() == save::GameState::Victory;
}

bool GameSimulationController::IsWorthTapping(level::IInteractableTarget& target) const {
    auto* controller = dynamic_cast<level::IStateController*>(&target);
    auto* restoreable = controller != nullptr ? dynamic_cast<level::RestoreableState*>(controller->GetCurrentState())
                                              : nullptr;
    if (restoreable == nullptr) return true;
    for (const level::ResourceStack& stack : restoreable->GetProvidedResources()) {
        if (_resourceManager->GetResourceCount(stack.ResourceType) > kEnoughHeld) return false;
    }
    return true;
}

void GameSimulationController::Tick() {
    if (_inputManager == nullptr || _interactableManager == nullptr) return;
    for (level::IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        auto* taskTarget = dynamic_cast<level::ITaskTarget*>(target);
        if (taskTarget == nullptr || !_taskManager->CheckTaskNotDuplicated(*taskTarget)) continue;
        if (!target->IsInteractable() || !target->IsAvailable()) continue;
        if (!IsWorthTapping(*target)) continue;
        if (_taskManager->CheckFreeWorkerAvailable(*taskTarget).empty()) continue;
        platform::engine::SceneObject* object = target->GetGameObject();
        if (object == nullptr) continue;
        _inputManager->Click(object->transform().position());
        return;
    }
}

void GameSimulationController::OnTimeout(const level::TimeoutSignal&) {
    _windowManager.Hide(_windowManager.GetWindow(ui::FailWindow::ClassName));
    _sceneBus->Fire(ui::IncreaseLevelTimeSignal{kExtraSeconds, false});
}

void GameSimulationController::Dispose() {
    if (_sceneBus != nullptr) {
        _sceneBus->TryUnsubscribe<level::TimeoutSignal>(this, &GameSimulationController::OnTimeout);
        _sceneBus = nullptr;
    }
}

}  // namespace devtools
