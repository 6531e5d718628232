/*
 * Runs one countdown of work, _progress, that several workers lower together.
 * ProvisionCustomPipeline queues each worker's steps as callbacks that run later: set out, walk,
 * join the count, work, leave. The beats of the work arrive in OnInteractionProcessed, which takes
 * time off _progress, and IsWorkDone tells the work steps when nothing is left. Two tallies are
 * kept apart: _workers holds workers from the moment they set out, _currentWorkerCount only those
 * that have arrived. The first worker's callbacks also change the task's status and reset the
 * work; the other workers' callbacks touch neither.
 */
#include "level/interactables/states/several/SeveralWorkerState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/handlers/AviabilityHandler.h"
#include "level/interactables/providers/IFXSettingsProvider.h"
#include "level/interactables/states/several/PipelineStep.h"
#include "level/interactables/states/several/PipelineTask.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/settings/SettingsFields.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/IAIViewController.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/workers/SeveralWorkerSignals.h"

#include <algorithm>
#include <stdexcept>

namespace level {

using platform::engine::Vector3;

void SeveralWorkerState::Construct(
    AIFunctionTask::Factory* aiFunctionTaskFactory,
    AIMoveToPositionWithCancelCallbackTask::Factory* aiMoveToPositionWithCancelCallbackTaskFactory,
    AIInteractProgressPrimaryTask::Factory* aiInteractProgressPrimaryTaskFactory,
    AIInteractProgressOtherTask::Factory* aiInteractProgressOtherTaskFactory, TaskManager* taskManager) {
    _aiFunctionTaskFactory = aiFunctionTaskFactory;
    _aiMoveToPositionWithCancelCallbackTaskFactory = aiMoveToPositionWithCancelCallbackTaskFactory;
    _aiInteractProgressPrimaryTaskFactory = aiInteractProgressPrimaryTaskFactory;
    _aiInteractProgressOtherTaskFactory = aiInteractProgressOtherTaskFactory;
    _taskManager = taskManager;
}

float SeveralWorkerState::InteractionTime() {
    auto balance = GetBalanceSettings();
    // Without balance settings the time is 0, so after Enter the work counts as done and
    // GetCurrentProgress answers 1.
    return balance != nullptr ? balance->InteractionTime : 0.0f;
}

float SeveralWorkerState::WorkerKoef() {
    auto balance = GetBalanceSettings();
    return balance != nullptr ? balance->FloatParam0 : 0.0f;
}

void SeveralWorkerState::Enter() {
    BaseState::Enter();
    _progress = InteractionTime();
}

// Refills the work without the base's Enter; the workers and their count stay as they are.
void SeveralWorkerState::Restart() { _progress = InteractionTime(); }

bool SeveralWorkerState::IsShowingHint() { return BaseState::IsShowingHint() && _currentWorkerCount == 0; }

bool SeveralWorkerState::IsShowingOutline() {
    // Without an availability handler the state counts as not frozen.
    const bool frozen = _aviabilityHandler != nullptr && !_aviabilityHandler->IsFrozenAvailable();
    return IsInteractable() && !frozen;
}

void SeveralWorkerState::OnInteractionProcessed(std::string_view eventName) {
    const float dt = platform::engine::Time::deltaTime();
    if (eventName == "primary") {
        _progress -= dt * _multiplier;
    } else if (eventName == "other") {
        // The first worker already supplies the full rate, so a further one adds only the part
        // above 1. With a koef of 1.5, a multiplier of 1 and a dt of 0.1, the primary takes off
        // 0.1 and each other worker 0.05: two workers together run at 1.5 times the speed of one.
        _progress -= _multiplier * dt * (WorkerKoef() - 1.0f);
    } else {
        BaseState::OnInteractionProcessed(eventName);
    }
}

float SeveralWorkerState::GetCurrentProgress() {
    const float time = InteractionTime();
    // Guards the division below; work that takes no time reads as complete.
    if (time <= 0) return 1.0f;
    // _progress counts down while the answer counts up: 4 seconds left of 10 gives 0.6.
    return 1.0f - _progress / time;
}

IWorker* SeveralWorkerState::GetWorker() {
    if (_workers.empty()) return nullptr;
    // Workers are appended as they set out, so the back is the latest; a facade that is no IWorker
    // gives nullptr.
    return dynamic_cast<IWorker*>(_workers.back());
}

// Indexes by the workers already at work, so with two working it answers stand 2, the third one.
Vector3 SeveralWorkerState::GetWorkerSpawnPosition() { return GetWorkerPosition(_currentWorkerCount); }

std::vector<Vector3> SeveralWorkerState::GetWorkerPositions() {
    std::vector<Vector3> positions;
    // Way points win over the offsets as soon as the list has an entry; the two are not mixed.
    if (!InteractPositionSettings.Points.empty()) {
        for (WayPoint* point : InteractPositionSettings.Points) {
            // An empty slot still yields a position, so the points after it keep their indices.
            positions.push_back(point != nullptr ? point->transform().position() : GetPosition());
        }
        return positions;
    }
    const Vector3 origin = GetPosition();
    // Offsets are added to the state's position as they are, without its rotation or scale.
    for (const Vector3& offset : InteractPositionSettings.Positions) positions.push_back(origin + offset);
    return positions;
}

Vector3 SeveralWorkerState::GetWorkerPosition(int index) {
    const std::vector<Vector3> positions = GetWorkerPositions();
    if (index < 0 || index >= static_cast<int>(positions.size())) {
        core::LogSystem::Error("[SeveralWorkerState] no stand position " + std::to_string(index) + " of " +
                                   std::to_string(positions.size()),
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return GetPosition();
    }
    return positions[index];
}

Vector3 SeveralWorkerState::GetWorkerPosition(IWorker&) {
    throw std::logic_error("SeveralWorkerState gives stand positions by index only");
}

bool SeveralWorkerState::HasWorker(IAIFacade& worker) const {
    return std::find(_workers.begin(), _workers.end(), &worker) != _workers.end();
}

// Removing a worker that is not in the list does nothing.
void SeveralWorkerState::RemoveWorker(IAIFacade& worker) { std::erase(_workers, &worker); }

void SeveralWorkerState::FireStart() {
    if (_signalBus == nullptr) return;
    _signalBus->TryFire(
        ui::SeveralWorkerInteractStartSignal{this, _currentWorkerCount, InteractionTime(), _multiplier, WorkerKoef()});
}

void SeveralWorkerState::FireChanged() {
    if (_signalBus == nullptr) return;
    _signalBus->TryFire(
        ui::SeveralWorkerInteractChangedSignal{this, _currentWorkerCount, InteractionTime(), _multiplier, WorkerKoef()});
}

void SeveralWorkerState::FireStop() {
    if (_signalBus != nullptr) _signalBus->TryFire(ui::SeveralWorkerInteractStopSignal{this});
}

void SeveralWorkerState::ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                                 bool isPrimaryMode) {
    // The count already includes this worker, so the first one has count 1 and index 0. A count of
    // 0 gives -1, which the range check below rejects.
    const int index = task.GetAssignedWorkersCount() - 1;
    const std::vector<Vector3> positions = GetWorkerPositions();
    if (index < 0 || index >= static_cast<int>(positions.size())) {
        // Level data with fewer stand positions than workers: this worker gets no steps.
        core::LogSystem::Error("[SeveralWorkerState] no stand position for worker " + std::to_string(index) + " of " +
                                   std::to_string(positions.size()),
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    // The steps run long after this call and the state may be destroyed meanwhile, so every
    // callback resolves this reference again and does nothing to a state that is gone.
    platform::engine::ObjectRef<SeveralWorkerState> self(this);
    PipelineTask pipelineTask(_taskManager, task, aiFacade);
    auto* target = dynamic_cast<IInteractableTarget*>(&task.GetTarget());
    auto balance = GetBalanceSettings();
    const float interactionType =
        balance != nullptr ? static_cast<float>(static_cast<int>(balance->InteractionType)) : 0.0f;
    // A destroyed state reads as done, so a work step is not left waiting for progress that can no
    // longer come.
    const auto workDone = [self] {
        auto* state = self.Get();
        return state == nullptr || state->IsWorkDone();
    };

    // The worker joins _workers before it walks, so GetWorker and GetCurrentWorkerCount see it
    // while it is still under way.
    aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [self](IAIFacade& worker) {
        worker.GetViewController().SetVisibility(true);
        if (auto* state = self.Get()) state->_workers.push_back(&worker);
    }));
    // The callback handles a walk that is cut short. It leaves _currentWorkerCount alone, because
    // that count rises only in the step after the walk.
    aiController.PushTask(MakeStep<AIMoveToPositionWithCancelCallbackTask>(
        _aiMoveToPositionWithCancelCallbackTaskFactory, positions[index], 0.0f,
        [self, pipelineTask, isPrimaryMode](IAIFacade& worker) {
            auto* state = self.Get();
            if (state == nullptr) return;
            // The assignment is dropped only while the worker is still listed, so a worker already
            // taken off is not removed from the task a second time.
            if (state->HasWorker(worker)) {
                state->RemoveWorker(worker);
                if (auto* asWorker = dynamic_cast<IWorker*>(&worker)) pipelineTask.Get().TryDeleteAssignedWorker(*asWorker);
            }
            // Without its primary the task cannot go on: it is cancelled and the work goes back to
            // the full time. Another worker cut short here leaves both as they are.
            if (isPrimaryMode) {
                pipelineTask.SetStatus(ETaskStatus::Cancelled);
                state->_progress = state->InteractionTime();
            }
        }));

    if (isPrimaryMode) {
        aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [self, pipelineTask](IAIFacade&) {
            auto* state = self.Get();
            if (state == nullptr) return;
            // Raised before FireStart, so the signal carries a count that includes this worker.
            ++state->_currentWorkerCount;
            pipelineTask.SetStatus(ETaskStatus::Running);
            state->FireStart();
        }));
        // The first callback ends finished work, the second handles a primary cut short. Each
        // lowers the count once, matching the step above that raised it.
        aiController.PushTask(MakeStep<AIInteractProgressPrimaryTask>(
            _aiInteractProgressPrimaryTaskFactory, interactionType, target,
            AIInteractProgressPrimaryTask::Callback([self, pipelineTask, target](IAIFacade& worker) {
                auto* state = self.Get();
                if (state == nullptr) return;
                --state->_currentWorkerCount;
                state->RemoveWorker(worker);
                state->FireStop();
                // Set after the count, the list and the bar are up to date, so whoever hears the
                // status change finds the state already settled.
                pipelineTask.SetStatus(ETaskStatus::Finished);
                // The effect shows only for boosted work, at the target's own effect position when
                // it provides one and else at the state's.
                if (state->_multiplier > 1) {
                    auto* effects = dynamic_cast<IFXSettingsProvider*>(target);
                    worker.GetViewController().ShowBoosterEffect(effects != nullptr ? effects->GetFXPosition()
                                                                                   : state->GetFXPosition());
                }
            }),
            AIInteractProgressPrimaryTask::Callback([self, pipelineTask, target](IAIFacade& worker) {
                auto* state = self.Get();
                if (state == nullptr) return;
                --state->_currentWorkerCount;
                state->RemoveWorker(worker);
                // Only the last worker to leave ends the interaction.
                if (state->_currentWorkerCount == 0 && target != nullptr) target->OnInteractionCancelled();
                // Progress made so far is lost, whoever else is still working: with 3 of 10
                // seconds left it returns to 10.
                state->_progress = state->InteractionTime();
                state->FireStop();
                pipelineTask.SetStatus(ETaskStatus::Cancelled);
            }),
            AIInteractProgressPrimaryTask::CheckProgress(workDone)));
        return;
    }

    // Further workers announce Changed rather than Start, and leave the task's status to the
    // primary's steps.
    aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [self](IAIFacade&) {
        auto* state = self.Get();
        if (state == nullptr) return;
        ++state->_currentWorkerCount;
        state->FireChanged();
    }));
    aiController.PushTask(MakeStep<AIInteractProgressOtherTask>(
        _aiInteractProgressOtherTaskFactory, interactionType, target,
        AIInteractProgressOtherTask::Callback([self, pipelineTask](IAIFacade& worker) {
            // Taking the worker off the task as well lowers its assigned count, from which the
            // next worker's stand index is computed.
            auto* state = self.Get();
            if (state == nullptr) return;
            --state->_currentWorkerCount;
            state->RemoveWorker(worker);
            if (auto* asWorker = dynamic_cast<IWorker*>(&worker)) pipelineTask.Get().TryDeleteAssignedWorker(*asWorker);
            state->FireChanged();
        }),
        AIInteractProgressOtherTask::CheckProgress(workDone)));
    // Queued after the work step, this does the same bookkeeping as the callback above but leaves
    // the worker assigned to the task.
    aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [self](IAIFacade& worker) {
        auto* state = self.Get();
        if (state == nullptr) return;
        --state->_currentWorkerCount;
        state->RemoveWorker(worker);
        state->FireChanged();
    }));
}

void SeveralWorkerState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("InteractPositionSettings", InteractPositionSettings);
}

}  // namespace level
