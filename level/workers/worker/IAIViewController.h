#pragma once
// The drawn part of a worker, as AI steps and the worker's controller use it.

#include "level/workers/worker/eDirection.h"
#include "platform/engine/transform/Vector3.h"

namespace level {

class SkeletonSkin;

class IAIViewController {
public:
    virtual ~IAIViewController() = default;
    virtual void SetVisibility(bool flag) = 0;
    virtual void SetDirection(eDirection direction) = 0;
    virtual platform::engine::Vector3 GetPosition() const = 0;
    virtual void ShowTeleportationEffect() = 0;
    virtual void ShowBoosterEffect(const platform::engine::Vector3& position) = 0;
    virtual void SetSkin(const SkeletonSkin& workerSkin) = 0;
};

}  // namespace level
