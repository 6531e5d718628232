#pragma once
// Walks the worker along the walk graph to a position; finished once the
// movement controller stops moving. Stop ends the walk where the worker is.

#include "level/workers/ai/AITask.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/transform/Vector3.h"

namespace level {

class AIMoveToPositionTask : public AITask {
public:
    class Factory : public platform::di::PlaceholderFactory<AIMoveToPositionTask, platform::engine::Vector3, float, bool> {};

    AIMoveToPositionTask(const platform::engine::Vector3& target, float moveType, bool inclusive)
        : _inclusive(inclusive), _target(target), _moveType(moveType) {}

    void Start(IAIFacade& aiFacade) override;
    void Stop(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade& aiFacade) override;

protected:
    bool _inclusive;
    platform::engine::Vector3 _target;
    float _moveType;
};

}  // namespace level
