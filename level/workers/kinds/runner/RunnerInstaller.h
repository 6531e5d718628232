#pragma once
// The runner's template installer: the plain worker's installation with the
// runner's controller and its playing handler alone (no start, game-over,
// playing or input handler). A runner placed under an interactable moves to
// the scene root.
//
// Document fields: those of "WorkerInstaller", "TargetController",
// "IsSimpleAnimation", "IsCustomState", "CustomState".

#include "level/workers/worker/WorkerInstaller.h"

namespace level {

class StateController;

class RunnerInstaller : public WorkerInstaller {
public:
    void InstallBindings() override;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    StateController* TargetController = nullptr;
    bool IsSimpleAnimation = false;
    bool IsCustomState = false;
    int CustomState = 0;

protected:
    void BindWorkerController() override;
    void BindHandlers() override;
    EWorkerType GetWorkerType() const override { return EWorkerType::Citizen; }
};

}  // namespace level
