#pragma once
// What the staircase between sub-levels answers its outline handler: the
// number of workers it waits for now. The staircase kinds implement it.

namespace level {

class StaircaseEntity {
public:
    virtual ~StaircaseEntity() = default;
    virtual int GetWorkerCount() = 0;
};

}  // namespace level
