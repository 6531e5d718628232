#pragma once
// An automatic carry: the worker moves straight to a point in the plane
// (not along the walk graph) at its speed times its movement multiplier.

#include "level/workers/ai/AITask.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/transform/Vector3.h"

namespace level {

class AIDragAndDropTask : public AITask {
public:
    class Factory
        : public platform::di::PlaceholderFactory<AIDragAndDropTask, IAIFacade*, platform::engine::Vector3, float, float> {};

    AIDragAndDropTask(IAIFacade* aiFacade, const platform::engine::Vector3& targetPosition, float speed, float epsilon)
        : _targetPosition(targetPosition), _epsilon(epsilon), _speed(speed), _aiFacade(aiFacade) {}

    void Start(IAIFacade& aiFacade) override;
    void Stop(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade& aiFacade) override;

private:
    platform::engine::Vector3 _targetPosition;
    float _epsilon;
    float _speed;
    IAIFacade* _aiFacade;
};

}  // namespace level
