#pragma once
// The additional worker's template installer: a plain worker with fewer
// parts. Its facade and view are the additional kinds (AdditionalWorkerFacade,
// AdditionalWorkerView), its animation controller faces the front while it
// stands; it has no shadow, no comics controller and no playing handler, so
// a path change neither cancels its task nor teleports it home.
//
// Document fields: those of "WorkerInstaller".

#include "level/workers/worker/WorkerInstaller.h"

namespace level {

class AdditionalWorkerInstaller : public WorkerInstaller {
protected:
    void BindFacade() override;
    void BindWorkerView() override;
    void BindHandlers() override;
};

}  // namespace level
