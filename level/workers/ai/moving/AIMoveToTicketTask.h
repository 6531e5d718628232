#pragma once
// A walk to a position that calls back once when the worker comes within a
// distance of it (in the plane).

#include "level/workers/ai/AITask.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/transform/Vector3.h"

#include <functional>

namespace level {

class AIMoveToTicketTask : public AITask {
public:
    using Callback = std::function<void()>;
    class Factory
        : public platform::di::PlaceholderFactory<AIMoveToTicketTask, platform::engine::Vector3, float, float, bool, Callback> {};

    AIMoveToTicketTask(const platform::engine::Vector3& target, float distance, float moveType, bool inclusive,
                       Callback callback)
        : _inclusive(inclusive), _target(target), _moveType(moveType), _distance(distance), _callback(std::move(callback)) {}

    void Start(IAIFacade& aiFacade) override;
    void Stop(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade& aiFacade) override;

private:
    bool _inclusive;
    platform::engine::Vector3 _target;
    float _moveType;
    float _distance;
    Callback _callback;
    bool _isClose = false;
};

}  // namespace level
