#pragma once
// Applies a skin to the worker's three projections ("up_right", "down_right",
// "down"). Without all three it stays uninitialised and ignores skin changes.

#include "level/workers/view/WorkerViewComponent.h"

#include <optional>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace level {

class SkeletonSkin;

class WorkerSkinController {
public:
    WorkerSkinController(platform::signals::SignalBus* signalBus,
                         const std::vector<platform::anim::SkeletonAnimation*>& skeletonComponents);
    bool IsInitialized() const { return _isInitialized; }
    // All three projections, then WorkerSkinChangedSignal on the worker's bus.
    void SetSkin(const SkeletonSkin& skin, int index);
    void SetSkinUp(const SkeletonSkin& skin, int index);
    void SetSkinDOwnRight(const SkeletonSkin& skin, int index);
    void SetSkinDown(const SkeletonSkin& skin, int index);
    void OnSkinChanged();

private:
    platform::signals::SignalBus* _signalBus;
    std::optional<WorkerViewComponent> _upRightComponent;
    std::optional<WorkerViewComponent> _downRightComponent;
    std::optional<WorkerViewComponent> _downComponent;
    bool _isInitialized = false;
};

}  // namespace level
