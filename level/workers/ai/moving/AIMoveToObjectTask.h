#pragma once
// Walks the worker along the walk graph to an object; finished once the
// movement controller stops moving. Stop ends the walk where the worker is.

#include "level/workers/ai/AITask.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

class AIMoveToObjectTask : public AITask {
public:
    class Factory : public platform::di::PlaceholderFactory<AIMoveToObjectTask, platform::engine::SceneObject*, float, bool> {};

    AIMoveToObjectTask(platform::engine::SceneObject* target, float moveType, bool inclusive)
        : _inclusive(inclusive), _target(target), _moveType(moveType) {}

    void Start(IAIFacade& aiFacade) override;
    void Stop(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade& aiFacade) override;

private:
    bool _inclusive;
    platform::engine::ObjectRef<platform::engine::SceneObject> _target;
    float _moveType;
};

}  // namespace level
