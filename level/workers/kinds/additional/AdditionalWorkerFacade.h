#pragma once
// The additional worker's facade: the worker core's in every respect (its
// own type so that templates and its installer name it).

#include "level/workers/worker/WorkerFacade.h"

namespace level {

class AdditionalWorkerFacade : public WorkerFacade {
public:
    using InjectBase = WorkerFacade;
};

}  // namespace level
