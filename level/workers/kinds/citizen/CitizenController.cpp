/*
 * Drives a citizen's trip home as a chain of queued tasks that ends with the citizen unregistered
 * and destroyed. GoHomeTask builds the chain, choosing between the rescue route over tagged places
 * and a plain walk to a home. The second half of the rescue route is decided only once the citizen
 * reaches "Resolve", by testing the path at that moment. A flag keeps a repeated call from queuing
 * the chain twice until a cancel clears it. Because queued functions run later, they hold the
 * tagged places as ObjectRef and look them up again on use.
 */
#include "level/workers/kinds/citizen/CitizenController.h"

#include "app/flow/GameSignals.h"
#include "core/collections/SequencesValueHelper.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/flow/ShipBoatState.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/view/IWorkerView.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"

namespace level {

using platform::engine::SceneObject;
using platform::engine::Vector3;

namespace {
constexpr float kCarryMoveType = 1.0f;
// Waiting citizens stand this far from "Wait", around it.
constexpr float kWaitRadius = 0.85f;

// Searches depth first and tests an object before its children, so a tagged parent wins over a
// tagged descendant and an earlier child over a later one.
SceneObject* FindTagged(SceneObject& object, const std::string& tag) {
    if (object.tag() == tag) return &object;
    auto& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        if (SceneObject* found = FindTagged(transform.GetChild(i).gameObject(), tag)) return found;
    }
    return nullptr;
}
}  // namespace

// Covers the active scene's roots in their order. A tag that nobody carries costs a visit to every
// object under them.
SceneObject* FindTaggedObject(const std::string& tag) {
    for (SceneObject* root : platform::engine::Scenes::GetActiveScene().GetRootGameObjects()) {
        if (SceneObject* found = FindTagged(*root, tag)) return found;
    }
    return nullptr;
}

CitizenController::CitizenController(
    app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager, AIController& aiController,
    WorkerTaskFactories factories, ResourceManager* resourceManager, save::ISaveManager* saveManager,
    platform::signals::SignalBus& signalBus, TaskManager* taskManager, WorkerFacade& workerFacade, WorkerModel& model,
    bool hideOnExit, float goHomeTimeout, BuildingManager* buildingManager,
    AIWaitAviabilityPathTask::Factory* aiWaitAviabilityPathTaskFactory,
    AIWaitAviabilityOneOfSeveralPathsTask::Factory* aiWaitAviabilityOneOfSeveralPathsTaskFactory,
    IPathGraph& pathGraph, WorkerManager* workerManager, std::string nameSkin, const Animations& animations)
    : WorkerController(gameManager, gamePauseManager, aiController, factories, resourceManager, saveManager, signalBus,
                       taskManager, workerFacade, model, hideOnExit, goHomeTimeout),
      _buildingManager(buildingManager),
      _aiWaitAviabilityPathTaskFactory(aiWaitAviabilityPathTaskFactory),
      _aiWaitAviabilityOneOfSeveralPathsTaskFactory(aiWaitAviabilityOneOfSeveralPathsTaskFactory),
      _pathGraph(pathGraph),
      _workerManager(workerManager),
      _nameSkin(std::move(nameSkin)),
      _animations(animations) {}

CitizenController::~CitizenController() {
    // The subscription is made in Initialize, so a controller destroyed before that has nothing to
    // remove.
    _signalBus.TryUnsubscribe<app::GamePauseChangedSignal>(this, &CitizenController::OnPauseChanged);
}

void CitizenController::Initialize() {
    WorkerController::Initialize();
    _signalBus.Subscribe<app::GamePauseChangedSignal>(this, &CitizenController::OnPauseChanged);
}

void CitizenController::OnPauseChanged(const app::GamePauseChangedSignal& signal) {
    // Resuming sets the scale to 1; no earlier speed is remembered.
    for (platform::anim::SkeletonAnimation* animation : _animations) {
        if (animation != nullptr) animation->SetTimeScale(signal.Flag ? 0.0f : 1.0f);
    }
}

void CitizenController::CancelTask(bool withCallback) {
    WorkerController::CancelTask(withCallback);
    // Without this reset the next GoHomeTask would return at once and the citizen would never set
    // off again.
    _isAlreadyGoHome = false;
}

void CitizenController::PushWalk(SceneObject* target, float moveType, bool inclusive) {
    Push(_factories.MoveToObject->Create(target, moveType, inclusive));
}

void CitizenController::FireGoalEvent() {
    auto signal = std::make_shared<GoalEventSignal>();
    IWorkerView* view = _workerFacade.GetWorkerView();
    // A worker without a view still fires the event, with an empty tag.
    signal->String = view != nullptr ? view->GetGoalTag() : std::string();
    signal->GoalTarget = GetGoalTarget();
    _signalBus.TryFire(GoalEventSignalPtr(std::move(signal)));
}

void CitizenController::Leave() {
    // Unregistering comes before Destroy, so the manager is told while the facade still stands.
    // Both chains call Leave as the last act of their last function, since nothing may use the
    // worker afterwards.
    if (_workerManager != nullptr) _workerManager->TryUnregisterWorker(_workerFacade);
    platform::engine::Object::Destroy(&_workerFacade.gameObject());
}

// Moving home, the walk to "Finish", moved home, the goal event, boarding, leaving.
void CitizenController::PushArrival(SceneObject* finish) {
    PushFunction([this](IAIFacade&) { _signalBus.Fire(WorkerMovingToHomeSignal{&_workerFacade}); });
    PushWalk(finish, kCarryMoveType, true);
    PushFunction([this](IAIFacade&) { _signalBus.Fire(WorkerMovedToHomeSignal{&_workerFacade}); });
    // "Finish" may be gone by the time the walk ends. The reference then gives nullptr, boarding
    // is skipped, and the citizen still counts its goal and leaves.
    platform::engine::ObjectRef<SceneObject> finishRef(finish);
    PushFunction([this, finishRef](IAIFacade&) {
        FireGoalEvent();
        SceneObject* place = finishRef.Get();
        WayPoint* point = place != nullptr ? place->GetComponent<WayPoint>() : nullptr;
        if (point != nullptr) {
            for (const auto& attached : point->ConnectedGameObjects) {
                SceneObject* object = attached.Get();
                auto* controller = object != nullptr ? object->GetComponent<StateController>() : nullptr;
                // Only an object whose current state is a ShipBoatState takes the passenger. The
                // loop does not stop at the first match, so each such boat attached to the point
                // is told.
                auto* boat = controller != nullptr ? dynamic_cast<ShipBoatState*>(controller->CurrentState()) : nullptr;
                if (boat != nullptr) boat->Passenger(_nameSkin);
            }
        }
        Leave();
    });
}

void CitizenController::GoHomeTask(float /*delay*/) {
    if (_isAlreadyGoHome) return;
    _isAlreadyGoHome = true;
    SceneObject* finish = FindTaggedObject("Finish");
    SceneObject* wait = FindTaggedObject("Wait");
    SceneObject* resolve = FindTaggedObject("Resolve");
    if (finish != nullptr && wait != nullptr && resolve != nullptr && HomeTarget() == nullptr) {
        Push(_aiWaitAviabilityOneOfSeveralPathsTaskFactory->Create(
            AIWaitAviabilityOneOfSeveralPathsTask::Targets{wait, finish}));
        PushWalk(resolve, kCarryMoveType, true);
        platform::engine::ObjectRef<SceneObject> resolveRef(resolve), waitRef(wait), finishRef(finish);
        // The choice waits for arrival because paths can change during the walk to "Resolve". This
        // function is the last task of the chain so far, so whatever it pushes follows directly
        // after it.
        PushFunction([this, resolveRef, waitRef, finishRef](IAIFacade&) {
            SceneObject* from = resolveRef.Get();
            SceneObject* to = finishRef.Get();
            SceneObject* waitPlace = waitRef.Get();
            if (from == nullptr || to == nullptr || waitPlace == nullptr) return;
            // The search starts at "Resolve" itself, not at the citizen's exact position.
            PathPtr path = _pathGraph.SearchPath(from->transform().position(), to->transform().position(), false);
            if (path && path->PathStatus == Path::EPathStatus::Ok) {
                PushArrival(to);
                return;
            }
            PushWalk(waitPlace, kCarryMoveType, true);
            // The spot is fixed now and applied after the walk. With "Wait" at (2, 3) and a round
            // value of (1, 0), it is (2.85, 3).
            const Vector3 spot = waitPlace->transform().position() + core::SequencesValueHelper::NextValueOnRound() * kWaitRadius;
            PushFunction([this, spot](IAIFacade&) {
                // The z is read at the moment of the move and kept, so only x and y shift.
                Vector3 at = _workerFacade.transform().position();
                _workerFacade.transform().SetPosition(Vector3(spot.x, spot.y, at.z));
            });
            Push(_aiWaitAviabilityPathTaskFactory->Create(to));
            // The delay sits between the path wait and the departure, so citizens released by the
            // same path change need not start together.
            Push(_factories.Timeout->Create(core::SequencesValueHelper::NextValueDelay()));
            PushArrival(to);
        });
        return;
    }
    SceneObject* target = HomeTarget();
    if (target == nullptr && _buildingManager != nullptr) {
        // The fallback asks for the building of EWorkerType::Worker, not Citizen, so a citizen
        // without a home target shares the ordinary workers' house.
        if (IWorkerProviderBuilding* home = _buildingManager->GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main)) {
            target = &home->GetGameObject();
        }
    }
    // Clearing the flag here lets a later path change try again once a home exists.
    if (target == nullptr) {
        // Nowhere to go: it waits where it stands.
        _isAlreadyGoHome = false;
        return;
    }
    PushFunction([this](IAIFacade&) { _signalBus.Fire(WorkerMovingToHomeSignal{&_workerFacade}); });
    PushWalk(target, kCarryMoveType, false);
    // Here the moved-home signal, the goal event and leaving happen in one step, and no boat is
    // looked for.
    PushFunction([this](IAIFacade&) {
        _signalBus.Fire(WorkerMovedToHomeSignal{&_workerFacade});
        FireGoalEvent();
        Leave();
    });
}

}  // namespace level
