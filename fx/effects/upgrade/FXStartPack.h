#pragma once
// The start pack's icon popping up at a point, as a routine the caller may
// wait for: the icon swells to 7x, then settles at 3x (0.5 s each), and goes
// back to its pool; the routine ends then (1 s). The pack, the resource types
// and the per-type callback are taken for the caller's convenience and not
// used. Nothing in the level calls it yet.

#include "fx/effects/resources/FXDroppableResource.h"
#include "level/tasks/records/ResourceStack.h"
#include "platform/di/Inject.h"
#include "platform/routines/Routine.h"

#include <functional>
#include <vector>

namespace fx {

class FXStartPack {
public:
    using Inject = platform::di::Inject<FXDroppableResource::Pool&, ui::IUIIconLocator&>;
    FXStartPack(FXDroppableResource::Pool& resourcePool, ui::IUIIconLocator& uiIconLocator)
        : _resourcePool(resourcePool), _uiIconLocator(uiIconLocator) {}

    platform::routines::Routine Show(std::vector<level::ResourceStack> startPack,
                                     std::vector<level::EResourceType> resourceTypes, platform::engine::Vector3 start,
                                     std::function<void(level::EResourceType)> callback);

private:
    FXDroppableResource::Pool& _resourcePool;
    ui::IUIIconLocator& _uiIconLocator;
};

}  // namespace fx
