#include "fx/effects/RegisterEffectComponents.h"

#include "fx/effects/boosters/FXAdditionalWorker.h"
#include "fx/effects/outline/FXOutline.h"
#include "fx/effects/signs/FXCancelTask.h"
#include "fx/effects/tasks/FXTaskMarkerFailed.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/signals/SignalBus.h"
#include "ui/framework/IUIIconLocator.h"

namespace fx {

void RegisterEffectComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<FXAdditionalWorker>(registry, "FXAdditionalWorker");
    platform::di::RegisterComponentOnce<FXOutline>(registry, "FXOutline");
    platform::di::RegisterComponentOnce<FXCancelTask>(registry, "FXCancelTask");
    platform::di::RegisterComponentOnce<FXTaskMarkerFailed>(registry, "FXTaskMarkerFailed");
}

}  // namespace fx
