#pragma once
// The additional worker's view: the worker core's projections, one group
// shown per direction (the left ones mirrored); a value outside the five
// directions changes nothing. An invisible view still remembers the direction.

#include "level/workers/view/WorkerView.h"

namespace level {

class AdditionalWorkerView : public WorkerView {
public:
    using InjectBase = WorkerView;

    void SetDirection(eDirection direction) override;
};

}  // namespace level
