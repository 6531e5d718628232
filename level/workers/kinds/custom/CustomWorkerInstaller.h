#pragma once
// The plain custom worker's template installer: the dinosaur's installation
// (its animation controller, no collider, input, comics or effects) with the
// worker core's full set of steps, CustomWorkerController, and the
// designer's worker type.
//
// Document fields: those of "WorkerInstaller" (Speed, Epsilon, GoHomeTimeout
// and the audio are used), "WorkerType".

#include "level/workers/worker/WorkerInstaller.h"

namespace level {

class CustomWorkerInstaller : public WorkerInstaller {
public:
    void InstallBindings() override;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    EWorkerType WorkerType = EWorkerType::Worker;

protected:
    EWorkerType GetWorkerType() const override { return WorkerType; }
};

}  // namespace level
