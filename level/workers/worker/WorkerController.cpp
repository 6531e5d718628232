/*
 * Turns orders for one worker into steps queued on its AIController, and keeps the load it
 * carries. RunTask clears the queue and lays out walk, wait, interaction and delivery; status
 * changes, state changes and signals that belong to a later moment are queued as function steps,
 * so they take their turn with the walks. How a load gets home is chosen late, by a step that runs
 * after the work. _isContainsResources holds the load until ResetContainsResources clears it, and
 * _isReturningHome tells whether a teleport may cut the walk short. Initialize belongs before the
 * first RunTask, because it decides whether loads go home at all.
 */
#include "level/workers/worker/WorkerController.h"

#include "app/flow/IGameStateSource.h"
#include "core/logging/LogSystem.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IBalanceSettingsProvider.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/providers/IResourceDropSettingsProvider.h"
#include "level/interactables/providers/IResourceProvider.h"
#include "level/interactables/providers/IWorkerPositionProvider.h"
#include "level/interactables/states/base/IState.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/records/ResourceDescription.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/view/IWorkerView.h"
#include "level/workers/worker/WorkerFacade.h"
#include "level/workers/worker/WorkerModel.h"
#include "level/workers/worker/WorkerMovementController.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"


#include <cmath>
#include <exception>
#include <string>

namespace level {

using platform::engine::SceneObject;
using platform::engine::Vector3;

namespace {
// These must match the numbers of EMoveType: balance values are cast to float and compared with
// ==, which is exact for small whole numbers.
constexpr float kMoveTypeNone = 10.0f;  // EMoveType::None
constexpr float kMoveTypeBox = 1.0f;    // EMoveType::Box

// Ignores z, so draw depth does not count as distance: (0, 0, 5) and (3, 4, 0) are 5 apart.
float PlanarDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

// The resource, save and task managers may be null; each use checks for it.
WorkerController::WorkerController(app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                                   AIController& aiController, WorkerTaskFactories factories,
                                   ResourceManager* resourceManager, save::ISaveManager* saveManager,
                                   platform::signals::SignalBus& signalBus, TaskManager* taskManager,
                                   WorkerFacade& workerFacade, WorkerModel& model, bool hideOnExit, float goHomeTimeout)
    : _gameManager(gameManager),
      _gamePauseManager(gamePauseManager),
      _aiController(aiController),
      _factories(factories),
      _goHomeTimeout(goHomeTimeout),
      _model(model),
      _resourceManager(resourceManager),
      _saveManager(saveManager),
      _signalBus(signalBus),
      _taskManager(taskManager),
      _workerFacade(workerFacade),
      _hideOnExit(hideOnExit) {}

WorkerController::~WorkerController() = default;

// With no save manager or no active storage, loads are carried home.
void WorkerController::Initialize() {
    save::ISaveStorage* storage = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    _isReturnHome = storage != nullptr ? storage->GetIsReturnHome() : true;
}

// --- small helpers -------------------------------------------------------

void WorkerController::Push(std::unique_ptr<AITask> step) { _aiController.PushTask(std::move(step)); }

// The action runs when the queue reaches it, not now. Actions capture this, so the controller must
// outlive the steps it has queued.
void WorkerController::PushFunction(Action action) { Push(_factories.Function->Create(std::move(action))); }

// Without a TaskManager the task is told directly, so the pipeline still moves its status on.
void WorkerController::SetStatus(const std::shared_ptr<Task>& task, ETaskStatus status) {
    if (_taskManager != nullptr) {
        _taskManager->SetTaskStatus(task, status);
    } else {
        task->SetStatus(status);
    }
}

// The step holds the task by shared_ptr, which keeps it alive until the step has run or is dropped
// by a reset.
void WorkerController::PushStatus(const std::shared_ptr<Task>& task, ETaskStatus status) {
    PushFunction([this, task, status](IAIFacade&) { SetStatus(task, status); });
}

void WorkerController::SetState(EWorkerState state) { _model.SetWorkerState(state); }
// Callers set the state before firing, so a subscriber that asks the worker's state gets the new
// one. The reverse does not hold: a teleport and the exit sequence set Busy without firing the
// busy signal.
void WorkerController::FireFree() { _signalBus.Fire(WorkerFreeSignal{&_workerFacade}); }
void WorkerController::FireBusy() { _signalBus.Fire(WorkerBusySignal{&_workerFacade}); }

// No wait when the task's target is itself a provider building. FindTarget may give null for a
// target that is gone; the cast then gives null too and the normal timeout applies.
float WorkerController::GoHomeDelay(Task& task) const {
    return dynamic_cast<IWorkerProviderBuilding*>(task.FindTarget()) != nullptr ? 0.0f : _goHomeTimeout;
}

float WorkerController::GetLastTimeCurrentTask() const { return _aiController.GetLastTimeCurrentTask(); }

SceneObject* WorkerController::GetHomeGameObject() const {
    IWorkerProviderBuilding* home = _workerFacade.WorkerProviderBuilding();
    return home != nullptr ? &home->GetGameObject() : nullptr;
}

// Without a home this is a default Vector3, so callers that need a real place must check the home
// first.
Vector3 WorkerController::GetHomePosition() const {
    SceneObject* home = GetHomeGameObject();
    return home != nullptr ? home->transform().position() : Vector3();
}

// A home that hands out positions gives this worker its own place; any other home gives its own
// position. The answer can differ between calls, which is why GoHomeTask asks again just before
// the last walk.
Vector3 WorkerController::GetWorkerPosition() {
    IWorkerProviderBuilding* home = _workerFacade.WorkerProviderBuilding();
    auto* positions = dynamic_cast<IWorkerPositionProvider*>(home);
    if (positions != nullptr) return positions->GetWorkerPosition(_workerFacade);
    return GetHomePosition();
}

// --- carried resources ---------------------------------------------------

bool WorkerController::IsContainsResources() const {
    return _isContainsResources && !_isContainsResources->ResourceStacks.empty();
}

bool WorkerController::IsContainsResources(EResourceType resourceType) const {
    if (!_isContainsResources) return false;
    for (const ResourceStack& stack : _isContainsResources->ResourceStacks) {
        if (stack.ResourceType == resourceType) return true;
    }
    return false;
}

// Returns a copy without the multiplier, which is applied in DropResources.
ResourceStacks WorkerController::GetContainsResources() const {
    return _isContainsResources ? _isContainsResources->ResourceStacks : ResourceStacks{};
}

void WorkerController::ResetContainsResources() { _isContainsResources.reset(); }

// Has no effect without a load; the value belongs to the present load and goes with it.
void WorkerController::SetResourceMultiplier(int multiplier) {
    if (_isContainsResources) _isContainsResources->Multiplier = multiplier;
}

// Books the load with the resource manager. It does not clear the load, so callers follow it with
// ResetContainsResources; otherwise the next drop would book the same stacks again. A null load is
// accepted and does nothing, which lets a later step repeat the call after the load is gone.
void WorkerController::DropResources(const Vector3& position, const DropResourcesPtr& what) {
    (void)position;  // where the drop effects show; the effects belong to the effect layer
    if (!what) return;
    // The list's storage is kept for the next drop; a drop made while this
    // one is pushed finds it taken and makes its own.
    ResourceStacks stacks = std::move(_dropStacks);
    // A moved-from vector has no promised content, so it is cleared before it is filled.
    stacks.clear();
    for (const ResourceStack& stack : what->ResourceStacks) stacks.push_back(stack * what->Multiplier);
    if (_resourceManager != nullptr) _resourceManager->Push(stacks);
    _dropStacks = std::move(stacks);
    if (_isReturnHome) _workerFacade.PlayDropResourceAudio();
}

// --- the task pipeline ---------------------------------------------------

void WorkerController::RunTask(const std::shared_ptr<Task>& task) {
    _workerFacade.WorkerExit();
    // Throws away what is left of earlier orders, a walk home included. The flag is cleared by
    // hand because the step that would have cleared it may be among those thrown away.
    _aiController.Reset();
    _isReturningHome = false;
    SetState(EWorkerState::Busy);
    FireBusy();
    _model.SetCurrentTask(task);
    // The first assigned worker takes the load and moves the task's status. The others walk, wait,
    // work and go free without touching the status.
    const bool primary = task->IsFirstWorkerAssigned(_workerFacade);
    ITaskTarget& target = task->GetTarget();  // handed out for a target that stands

    if (primary) {
        // A reference cast throws std::bad_cast, so the target of a first worker must implement
        // IResourceProvider.
        auto& provider = dynamic_cast<Game::Interfaces::IResourceProvider&>(target);
        _isContainsResources = provider.GetDropResources();
        if (_isContainsResources) {
            // Meta resources never travel with a worker.
            std::erase_if(_isContainsResources->ResourceStacks, [](const ResourceStack& stack) {
                return ResourceDescription::IsMetaResource(stack.ResourceType);
            });
        }
    }

    auto* interactable = dynamic_cast<IInteractableTarget*>(&target);
    if (interactable != nullptr && interactable->IsProvideCustomPipeline()) {
        SetStatus(task, ETaskStatus::Preparing);
        // The target queues its own steps during this call, so the status and delivery steps
        // pushed below run after them.
        interactable->ProvisionCustomPipeline(_aiController, *task, _workerFacade, primary);
        if (primary) {
            PushStatus(task, ETaskStatus::Finished);
            // Decided now, while queueing, from the load taken above; how the load travels is left
            // to the queued decision.
            if (IsContainsResources() && _isReturnHome) {
                QueueDeliveryDecision(task, true, kMoveTypeBox);
            } else {
                PushFunction([this, task](IAIFacade&) {
                    SetStatus(task, ETaskStatus::Done);
                    ResetContainsResources();
                    SetState(EWorkerState::Free);
                    // The go-home steps are queued before the free signal. A subscriber that
                    // answers the signal with RunTask resets the queue and so removes them; queued
                    // after the signal, they would end up behind the new task's steps.
                    GoHomeTask(GoHomeDelay(*task));
                    FireFree();
                });
            }
        } else {
            PushFunction([this, task](IAIFacade&) {
                ResetContainsResources();
                SetState(EWorkerState::Free);
                GoHomeTask(GoHomeDelay(*task));
                FireFree();
            });
        }
        return;
    }

    // From here on the target must implement both IBalanceSettingsProvider and
    // IInteractableTarget, or the reference casts throw. Null settings are allowed: time and type
    // become 0, and the move type below becomes none.
    auto& balanceProvider = dynamic_cast<IBalanceSettingsProvider&>(target);
    std::shared_ptr<const BalanceSettings> balance = balanceProvider.GetBalanceSettings();
    const float interactionTime = balance ? balance->InteractionTime : 0.0f;
    const float interactionType = balance ? static_cast<float>(static_cast<int>(balance->InteractionType)) : 0.0f;
    auto& interactTarget = dynamic_cast<IInteractableTarget&>(target);

    if (!primary) {
        // These steps mirror the first worker's, with its own kind of interaction. Both sides
        // queue WaitForOthers ahead of the work.
        CustomMovementAITask(*task);
        Push(_factories.WaitForOthers->Create(task.get()));
        Push(_factories.SecondaryInteract->Create(interactionTime, interactionType, &interactTarget, &_workerFacade,
                                                  task.get()));
        PushFunction([this, task](IAIFacade&) {
            SetState(EWorkerState::Free);
            GoHomeTask(GoHomeDelay(*task));
            FireFree();
        });
        return;
    }

    SetStatus(task, ETaskStatus::Preparing);
    ResourceStacks required = target.GetRequireResourceStack();
    // A task that costs something sends the worker home first to fetch it, but only where loads
    // travel between home and target.
    if (_isReturnHome && !required.empty()) {
        GoHomeForResources(task);
    } else {
        CustomMovementAITask(*task);
    }
    // The status goes from Preparing through WaitingOthers and Running to Finished, each set by a
    // step placed between the walks and the work. CancelTask reads Finished or Done as proof that
    // the load is earned, so Finished has to stay behind the Interact step.
    PushStatus(task, ETaskStatus::WaitingOthers);
    Push(_factories.WaitForOthers->Create(task.get()));
    PushStatus(task, ETaskStatus::Running);
    Push(_factories.Interact->Create(interactionTime, interactionType, &interactTarget, &_workerFacade, task.get()));
    PushStatus(task, ETaskStatus::Finished);

    const float moveType = balance ? static_cast<float>(static_cast<int>(balance->MoveType)) : kMoveTypeNone;
    // Ends on the spot only if there is nothing to take home and no move type asks for a walk.
    // With no load and move type 10 the task is done at once; with no load and move type 1 the
    // worker still goes through the delivery decision.
    if ((!IsContainsResources() || !_isReturnHome) && moveType == kMoveTypeNone) {
        PushFunction([this, task](IAIFacade&) {
            SetStatus(task, ETaskStatus::Done);
            ResetContainsResources();
            SetState(EWorkerState::Free);
            GoHomeTask(GoHomeDelay(*task));
            FireFree();
        });
    } else {
        QueueDeliveryDecision(task, false, moveType);
    }
}

void WorkerController::CustomMovementAITask(Task& task) {
    Push(_factories.MoveToObject->Create(task.GetTarget().GetGameObject(), 0.0f, false));
}

// Postpones the choice of delivery until the work is over, because the worker may become blocked
// and the target may vanish in the meantime. A blocked worker teleports, a target with its own
// post pipeline queues its own delivery, and everything else is carried home on foot.
void WorkerController::QueueDeliveryDecision(const std::shared_ptr<Task>& task, bool afterCustomPipeline,
                                             float moveType) {
    PushFunction([this, task, afterCustomPipeline, moveType](IAIFacade&) {
        // The target may have ended with its work: the worker carries home what it holds.
        auto* interactable = dynamic_cast<IInteractableTarget*>(task->FindTarget());
        if (_workerFacade.IsWorkerBlocked()) {
            Vector3 home = GetHomePosition();
            // Forced, so no path check is made. The teleport resets the queue, which is why the
            // Done status and the closing step are pushed after it and not before.
            TeleportationToHome(true);
            PushStatus(task, ETaskStatus::Done);
            PushFunction([this, home](IAIFacade&) {
                // The teleport's own steps have already dropped and cleared the load by now, so
                // this call finds null and books nothing twice.
                DropResources(home, _isContainsResources);
                ResetContainsResources();
                SetState(EWorkerState::Free);
                FireFree();
            });
            return;
        }
        if (interactable != nullptr && interactable->IsProvideCustomPostPipeline()) {
            // Done is queued ahead of the target's delivery steps, so the task ends before the
            // load arrives.
            PushStatus(task, ETaskStatus::Done);
            try {
                interactable->ProvisionCustomPostPipeline(_aiController, *task, _workerFacade, true);
            } catch (const std::exception& error) {
                // A delivery the state refuses queues nothing: the load goes home instead.
                core::LogSystem::Error(std::string("[WorkerController] ") + error.what());
                const Vector3 home = GetHomePosition();
                Push(_factories.MoveToObject->Create(GetHomeGameObject(), kMoveTypeBox, false));
                PushFunction([this, home](IAIFacade&) { DropResources(home, _isContainsResources); });
            }
            // Shared by both outcomes: it follows the target's own delivery steps or, after a
            // refusal, the plain walk home and drop.
            PushFunction([this, task](IAIFacade&) {
                ResetContainsResources();
                SetState(EWorkerState::Free);
                GoHomeTask(GoHomeDelay(*task));
                FireFree();
            });
            return;
        }
        QueueCarryHome(task, afterCustomPipeline, moveType);
    });
}

// Queues the walk home, the drop and the short walk to the worker's place. Home and place are read
// now, so a home that moves afterwards does not change the drop position or the last walk. After
// the normal pipeline the drop comes before Done; after a custom one Done comes first.
void WorkerController::QueueCarryHome(const std::shared_ptr<Task>& task, bool afterCustomPipeline, float moveType) {
    const Vector3 home = GetHomePosition();
    const Vector3 stand = GetWorkerPosition();
    SceneObject* homeObject = GetHomeGameObject();
    auto deliver = [this, home](IAIFacade&) {
        // The drop reads the load, so it must come before the reset. Freeing comes last, so that a
        // task started from the signal does not meet the old load.
        DropResources(home, _isContainsResources);
        ResetContainsResources();
        SetState(EWorkerState::Free);
        FireFree();
    };
    // Set by a step, not at once, so that TeleportWhileReturningHome acts only when the walk home
    // has really begun.
    PushFunction([this](IAIFacade&) { _isReturningHome = true; });
    if (!afterCustomPipeline) {
        // A load is not walked home with move type none: 10 is replaced by 1, while another value
        // such as 3 is kept.
        Push(_factories.MoveToObject->Create(homeObject, moveType == kMoveTypeNone ? kMoveTypeBox : moveType, false));
        PushFunction([this](IAIFacade&) { _isReturningHome = false; });
        PushFunction(deliver);
        PushStatus(task, ETaskStatus::Done);
        // The flag is raised again for the walk to the worker's place. The worker is already free
        // and without a load there, so a teleport at this point has nothing left to book.
        PushFunction([this](IAIFacade&) { _isReturningHome = true; });
        Push(_factories.MoveToPosition->Create(stand, 0.0f, true));
        PushFunction([this](IAIFacade&) { _isReturningHome = false; });
    } else {
        Push(_factories.MoveToObject->Create(homeObject, kMoveTypeBox, false));
        PushFunction([this](IAIFacade&) { _isReturningHome = false; });
        PushStatus(task, ETaskStatus::Done);
        PushFunction(deliver);
        Push(_factories.MoveToPosition->Create(stand, 0.0f, true));
    }
}

// Queues the way home, a short pause there and the walk to the target. The pause is left out when
// target and home are at most 1 unit apart or when one of them is missing.
void WorkerController::GoHomeForResources(const std::shared_ptr<Task>& task) {
    SceneObject* homeObject = GetHomeGameObject();
    Push(_factories.MoveToObject->Create(homeObject, 0.0f, false));
    SceneObject* targetObject = task->GetTarget().GetGameObject();
    if (targetObject != nullptr && homeObject != nullptr &&
        PlanarDistance(targetObject->transform().position(), homeObject->transform().position()) > 1.0f) {
        // The pause fills up the first 0.25 seconds of the task's age, measured now and not on
        // arrival: a task 0.1 seconds old gets 0.15, one 0.4 seconds old gets 0. GetCreateTime
        // must use the same clock as realtimeSinceStartup.
        float age = platform::engine::Time::realtimeSinceStartup() - task->GetCreateTime();
        float duration = age > 0.25f ? 0.0f : 0.25f - age;
        auto* homeTarget = dynamic_cast<IInteractableTarget*>(_workerFacade.WorkerProviderBuilding());
        Push(_factories.FakeInteract->Create(duration, 0.0f, homeTarget, &_workerFacade));
        PushFunction([](IAIFacade&) {});  // spending icons belong to the effect layer
    }
    float moveType = kMoveTypeBox;
    if (auto* provider = dynamic_cast<IBalanceSettingsProvider*>(&task->GetTarget())) {
        if (auto balance = provider->GetBalanceSettings()) {
            float before = static_cast<float>(static_cast<int>(balance->MoveTypeBefore));
            // The balance may name another move type for the way out, but none does not replace
            // the default: 10 leaves 1 in place, 3 becomes 3.
            if (before != kMoveTypeNone) moveType = before;
        }
    }
    Push(_factories.MoveToObject->Create(targetObject, moveType, false));
}

// --- going home, teleport, cancel, orders ---------------------------------

void WorkerController::GoHomeTask(float delay) {
    WayPoint* latest = _workerFacade.GetMovementController().GetLatestWayPoint();
    if (latest != nullptr) {
        const auto& connected = latest->ConnectedWayPoints;
        for (std::size_t i = 0; i < connected.size(); ++i) {
            WayPoint* candidate = connected[i].Get();
            if (candidate == nullptr) continue;
            bool attached = false;
            for (const auto& object : candidate->ConnectedGameObjects) attached = attached || object.Get() != nullptr;
            // Waypoints without a living object are passed over. The first one that has such an
            // object settles the matter: the loop ends there whether or not a detour is queued.
            if (!attached) continue;
            bool above = false;
            const float workerY = _workerFacade.transform().position().y;
            for (const auto& object : candidate->ConnectedGameObjects) {
                SceneObject* go = object.Get();
                auto* controller = go != nullptr ? go->GetComponent<StateController>() : nullptr;
                IState* state = controller != nullptr ? controller->GetCurrentState() : nullptr;
                // The detour is for an object whose current state provides resource drop settings
                // and stands higher than the worker.
                if (state != nullptr && dynamic_cast<IResourceDropSettingsProvider*>(state) != nullptr &&
                    state->GetPosition().y > workerY) {
                    above = true;
                }
            }
            if (above && connected.size() > 1) {
                // Takes the next waypoint in the list, or the previous one when this is the last:
                // with three entries, index 0 leads to 1 and index 2 also to 1. The size check
                // above guarantees that one of the two exists.
                WayPoint* neighbour = (i + 1 < connected.size() ? connected[i + 1] : connected[i - 1]).Get();
                if (neighbour != nullptr) {
                    PushFunction([this](IAIFacade&) { _signalBus.Fire(WorkerMovingToHomeSignal{&_workerFacade}); });
                    Push(_factories.MoveToPosition->Create(neighbour->transform().position(), 0.0f, true));
                    PushFunction([this](IAIFacade&) { _signalBus.Fire(WorkerMovedToHomeSignal{&_workerFacade}); });
                }
            }
            break;
        }
    }
    IWorkerProviderBuilding* home = _workerFacade.WorkerProviderBuilding();
    // A detour queued above stays in the queue; only the delay, the walk home and the entry are
    // left out.
    if (home == nullptr) {
        core::LogSystem::Error(std::string("[WorkerController] Can't go Home, WorkerProviderBuildings is NULL. Worker: ") +
                               ToString(_workerFacade.WorkerType) + " [" + _workerFacade.name() + "], Scene: " +
                               platform::engine::Scenes::GetActiveScene().name());
        return;
    }
    const Vector3 stand = GetWorkerPosition();
    Push(_factories.Timeout->Create(delay));
    PushFunction([this, stand](IAIFacade&) {
        // Asked again because the home may have gone during the delay; the worker then stays where
        // it is.
        IWorkerProviderBuilding* building = _workerFacade.WorkerProviderBuilding();
        if (building == nullptr) return;
        // A worker already within 1 unit of its place skips the walk to the building and goes
        // straight to entering.
        if (PlanarDistance(_workerFacade.transform().position(), stand) > 1.0f) {
            Push(_factories.MoveToPosition->Create(GetHomePosition(), 0.0f, false));
        }
        // Entering is a step of its own so that it waits for the walk above, and it looks the home
        // up once more because that walk takes time too.
        PushFunction([this](IAIFacade&) {
            if (IWorkerProviderBuilding* b = _workerFacade.WorkerProviderBuilding()) b->WorkerEnter(_workerFacade);
        });
        Push(_factories.MoveToPosition->Create(GetWorkerPosition(), 0.0f, true));
    });
}

// Unless forced, this gives up when the task manager finds a path home. With no task manager, or a
// home that is not a task target, there is nothing to ask and the teleport goes ahead. The
// teleport itself is an ordinary walk, made hidden and at a hundredfold speed multiplier.
void WorkerController::TeleportationToHome(bool force) {
    if (!force && _taskManager != nullptr) {
        auto* homeTarget = dynamic_cast<ITaskTarget*>(_workerFacade.WorkerProviderBuilding());
        if (homeTarget != nullptr && _taskManager->CheckPathAvailable(*homeTarget, &_workerFacade)) return;
    }
    _aiController.Reset();
    // The head removed after a step that started this teleport from inside the queue.
    PushFunction([](IAIFacade&) {});
    PushFunction([this](IAIFacade&) {
        SetState(EWorkerState::Busy);
        _workerFacade.GetViewController().ShowTeleportationEffect();
        _workerFacade.GetViewController().SetVisibility(false);
        // The type and the id together identify this multiplier. The last step below removes it by
        // them and CancelTask recognizes a teleport by them, so all these places must change
        // together.
        _workerFacade.AddSpeedMultiplier({WorkerSpeedMultiplierType::Movement, "teleport", 100.0f, false, 0.0f});
    });
    const Vector3 stand = GetWorkerPosition();
    // The move type is fixed while queueing: 1 with a load, 0 without.
    Push(_factories.MoveToPosition->Create(stand, IsContainsResources() ? kMoveTypeBox : 0.0f, true));
    // Delivered and cleared before the step that frees the worker, so a new task does not start
    // with the old load.
    PushFunction([this, stand](IAIFacade&) {
        DropResources(stand, _isContainsResources);
        ResetContainsResources();
    });
    // Speed and visibility are restored before the free signal. A RunTask started by that signal
    // drops the remaining steps, and anything left for later would be lost with them.
    PushFunction([this](IAIFacade&) {
        SetState(EWorkerState::Free);
        _workerFacade.RemoveSpeedMultiplier([](const WorkerSpeedMultiplier& m) {
            return m.type == WorkerSpeedMultiplierType::Movement && m.id == "teleport";
        });
        _workerFacade.GetViewController().SetVisibility(true);
        FireFree();
    });
    GoHomeTask(0.0f);
}

// Replaces the rest of a walk home by a teleport. The flag is lowered here because the steps that
// would lower it go with the reset.
void WorkerController::TeleportWhileReturningHome() {
    if (!_isReturningHome) return;
    _aiController.Reset();
    _isReturningHome = false;
    const Vector3 home = GetHomePosition();
    TeleportationToHome(true);
    // By this step the teleport has already booked and cleared the load, so the drop finds null;
    // what remains is to report the worker free once more.
    PushFunction([this, home](IAIFacade&) {
        DropResources(home, _isContainsResources);
        ResetContainsResources();
        SetState(EWorkerState::Free);
        FireFree();
    });
}

// Stops the worker at once and forgets its task and load. The signal fires only if asked for and
// if there was a current task. A teleport in progress is undone as well.
void WorkerController::CancelTask(bool withCallback) {
    _workerFacade.StopMoveAudio();
    SetState(EWorkerState::Free);
    _aiController.Reset();
    // What the work already earned is not lost with the cancel: a worker on
    // its way home after the work delivers it where it stands.
    const std::shared_ptr<Task>& current = _model.GetCurrentTask();
    // Only the first worker's load counts, and only after the work: with status Running the load
    // is discarded, with Finished or Done it is booked.
    if (current && IsContainsResources() &&
        (current->GetStatus() == ETaskStatus::Finished || current->GetStatus() == ETaskStatus::Done) &&
        current->IsFirstWorkerAssigned(_workerFacade)) {
        DropResources(_workerFacade.transform().position(), _isContainsResources);
    }
    ResetContainsResources();
    if (_model.GetCurrentTask()) {
        _model.SetCurrentTask(nullptr);
        if (withCallback) FireFree();
    }
    // The speed multiplier serves as the mark of a teleport in progress, since the step that would
    // have removed it is gone with the reset.
    bool teleporting = false;
    for (const WorkerSpeedMultiplier& m : _workerFacade.GetAllSpeedMultipliers()) {
        teleporting = teleporting || (m.type == WorkerSpeedMultiplierType::Movement && m.id == "teleport");
    }
    if (!teleporting) return;
    // Cancelled in the middle of a teleport home: the worker must not stay
    // hidden at a hundred times its speed.
    _workerFacade.RemoveSpeedMultiplier([](const WorkerSpeedMultiplier& m) {
        return m.type == WorkerSpeedMultiplierType::Movement && m.id == "teleport";
    });
    _workerFacade.GetViewController().SetVisibility(true);
    // Only WorkerMovementController knows the last teleport waypoint. With another controller, or
    // with none passed yet, the worker stays where it was cancelled, visible and at its usual
    // speed.
    auto* movement = dynamic_cast<WorkerMovementController*>(&_workerFacade.GetMovementController());
    WayPoint* teleportPoint = movement != nullptr ? movement->GetLatestTeleportWayPoint() : nullptr;
    if (teleportPoint == nullptr) return;
    // The teleport waypoint itself is tried first, then its neighbours in list order. The first
    // that is a teleport of type Main becomes the place to go; if none fits, the worker stays.
    // Neighbour references may be null.
    std::vector<WayPoint*> candidates{teleportPoint};
    for (const auto& ref : teleportPoint->ConnectedWayPoints) candidates.push_back(ref.Get());
    for (WayPoint* candidate : candidates) {
        if (candidate != nullptr && candidate->IsTeleport() && candidate->Type == EWayPointType::Main) {
            GoToSpawnPoint(candidate->transform().position());
            return;
        }
    }
}

// The worker is free from the start and is reported so again on arrival. A task given during the
// walk resets the queue, which removes both the walk and the second report.
void WorkerController::GoToSpawnPoint(const Vector3& position) {
    _aiController.Reset();
    SetState(EWorkerState::Free);
    FireFree();
    _workerFacade.TryEnableCollider();
    Push(_factories.MoveToPosition->Create(position, 0.0f, true));
    PushFunction([this](IAIFacade&) {
        SetState(EWorkerState::Free);
        FireFree();
    });
}

void WorkerController::DragAndDrop(const Vector3& lastPosition) {
    _aiController.Reset();
    EnableTap();
    SetState(EWorkerState::Busy);
    FireBusy();
    // Drag and drop need both factories; if either is null, the worker is simply freed by the next
    // step. Only x and y of the last position are passed on.
    if (_factories.Drag != nullptr && _factories.Drop != nullptr) {
        Push(_factories.Drag->Create(&_workerFacade));
        Push(_factories.Drop->Create(platform::engine::Vector2(lastPosition.x, lastPosition.y)));
    }
    PushFunction([this](IAIFacade&) {
        SetState(EWorkerState::Free);
        FireFree();
    });
}

// Cancels first, because CancelTask empties the queue and leaves the worker Free; Busy must
// therefore be set after it, and no step here takes it back. Without a target the worker only
// dances.
void WorkerController::StartExitSequence(SceneObject* target, float delay) {
    CancelTask(true);
    SetState(EWorkerState::Busy);
    PushFunction([](IAIFacade& facade) {
        facade.GetAnimationController().SetIgnorePause(true);
        facade.GetAnimationController().SetState(EAIAnimationState::Dancing, false);
    });
    if (target == nullptr) return;
    platform::engine::ObjectRef<SceneObject> targetRef(target);
    Push(_factories.Timeout->Create(delay));
    // Added by a step behind the timeout, so the doubled speed begins with the walk and not with
    // the wait.
    PushFunction([this](IAIFacade&) {
        _workerFacade.AddSpeedMultiplier({WorkerSpeedMultiplierType::Movement, "exit_sequence", 2.0f, false, 0.0f});
    });
    Push(_factories.MoveToObject->Create(target, 0.0f, true));
    if (_hideOnExit) PushFunction([](IAIFacade& facade) { facade.GetViewController().SetVisibility(false); });
}

// Acts at once and leaves the queue alone, so a step that sets an animation later replaces it.
void WorkerController::Sad() {
    IAIAnimationController& animation = _workerFacade.GetAnimationController();
    animation.SetIgnorePause(true);
    animation.SetState(EAIAnimationState::Sad, false);
}

// --- taps ----------------------------------------------------------------

void WorkerController::Tap() {
    // Works on a copy because a handler may add or remove handlers while it runs. One removed
    // during a tap is still called for that tap; one added is first called at the next.
    auto handlers = _tapEvent;
    for (auto& [handle, handler] : handlers) {
        if (handler) handler();
    }
}

// Taps are switched through the worker's collider; without a collider this does nothing.
void WorkerController::DisableTap() {
    if (auto* collider = _workerFacade.GetCollider()) collider->SetEnabled(false);
}

void WorkerController::EnableTap() {
    if (auto* collider = _workerFacade.GetCollider()) collider->SetEnabled(true);
}

// Handles count up and are not reused after a removal, so an old handle does not hit a newer
// handler.
int WorkerController::AddTapEvent(WorkerTapEvent handler) {
    _tapEvent.emplace_back(_nextTapHandle, std::move(handler));
    return _nextTapHandle++;
}

// An unknown or already removed handle is ignored.
void WorkerController::RemoveTapEvent(int handle) {
    std::erase_if(_tapEvent, [handle](const auto& entry) { return entry.first == handle; });
}

}  // namespace level
