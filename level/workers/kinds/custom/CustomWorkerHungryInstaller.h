#pragma once
// The hungry custom worker's template installer: the hungry dinosaur's
// installation with CustomWorkerHungryController ("NeedFeed") and the worker
// core's steps only (it is never hungry, so no hungry work or food wait).
// Its view is a CustomWorkerHungryView.
//
// Document fields: those of "DinosaurHungryInstaller", "NeedFeed" (true).

#include "level/workers/kinds/dinosaur/DinosaurHungryInstaller.h"

namespace level {

class CustomWorkerHungryInstaller : public DinosaurHungryInstaller {
public:
    CustomWorkerHungryInstaller() { WorkerType = EWorkerType::Worker; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    bool NeedFeed = true;

protected:
    void BindWorkerController() override;
    void SetupTaskFactories() override { WorkerInstaller::SetupTaskFactories(); }
};

}  // namespace level
