#pragma once
// The hungry dinosaur's template installer: the plain worker's installation
// with the hungry controller, the hungry view (also the container's
// IHungryProvider), the hungry work and food-wait steps, and no input
// handler, comics view or shadow.
//
// Document fields: those of "WorkerInstaller", and "WorkerType" (the
// dinosaur's worker type).

#include "level/workers/worker/WorkerInstaller.h"

namespace level {

class DinosaurHungryInstaller : public WorkerInstaller {
public:
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    EWorkerType WorkerType = EWorkerType::DinosaurHungry;

protected:
    void BindWorkerController() override;
    void SetupTaskFactories() override;
    void BindWorkerView() override;
    void BindHandlers() override;
    void DeclareSignals() override;
    EWorkerType GetWorkerType() const override { return WorkerType; }
};

}  // namespace level
