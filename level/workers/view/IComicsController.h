#pragma once
// The worker's comics figure, shown instead of its normal view while a
// level script plays a comics bubble on it.

#include <cstdint>

namespace level {

class SkeletonSkin;

enum class EComicsAnim : std::int32_t { Idle = 0, Sad = 1 };

class IComicsController {
public:
    virtual ~IComicsController() = default;
    // True when the figure started showing.
    virtual bool TryEnable(EComicsAnim animation) = 0;
    virtual void Disable() = 0;
    virtual void Skip() = 0;
    virtual void SetSkin(const SkeletonSkin& workerSkin) = 0;
};

}  // namespace level
