#pragma once
// The cloud's template installer: the plain worker's installation with the
// cloud's controller, its flight and jump steps, its one-look view and
// animation controller, and the cloud's input handler (a press on it sends it
// to its target).
//
// Document fields: those of "WorkerInstaller".

#include "level/workers/worker/WorkerInstaller.h"

namespace level {

class CloudInstaller : public WorkerInstaller {
protected:
    void BindWorkerController() override;
    void SetupTaskFactories() override;
    void BindWorkerView() override;
    void BindInputHandler() override;
    EWorkerType GetWorkerType() const override { return EWorkerType::Cloud; }
};

}  // namespace level
