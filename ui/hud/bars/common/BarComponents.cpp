/*
 * Registers the ten progress bar types, gathered from the producing, timers and workers folders,
 * in the registry it is given. RegisterHudComponents calls this first, so setting up the HUD
 * brings in the bars as well.
 */
#include "ui/hud/bars/common/BarComponents.h"

#include "app/text/LocalizationSystem.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "ui/hud/bars/producing/ProducingBar.h"
#include "ui/hud/bars/producing/WorkerProducingBar.h"
#include "ui/hud/bars/timers/CooldownBar.h"
#include "ui/hud/bars/timers/RestoreableBar.h"
#include "ui/hud/bars/timers/RoundBar.h"
#include "ui/hud/bars/workers/DroppableBar.h"
#include "ui/hud/bars/workers/InteractionBar.h"
#include "ui/hud/bars/workers/MultiplyBar.h"
#include "ui/hud/bars/workers/SeveralWorkerBar.h"
#include "ui/hud/bars/workers/TapableBar.h"

namespace ui {

void RegisterBarComponents(platform::engine::ComponentRegistry& registry) {
    // Each entry pairs a type with the name that template documents use, and nothing at compile
    // time checks that the two belong together. When adding a bar by copying a line, change both
    // the template argument and the string.
    platform::di::RegisterComponentOnce<ProducingBar>(registry, "ProducingBar");
    platform::di::RegisterComponentOnce<WorkerProducingBar>(registry, "WorkerProducingBar");
    platform::di::RegisterComponentOnce<RoundBar>(registry, "RoundBar");
    platform::di::RegisterComponentOnce<RestoreableBar>(registry, "RestoreableBar");
    platform::di::RegisterComponentOnce<CooldownBar>(registry, "CooldownBar");
    platform::di::RegisterComponentOnce<InteractionBar>(registry, "InteractionBar");
    platform::di::RegisterComponentOnce<DroppableBar>(registry, "DroppableBar");
    platform::di::RegisterComponentOnce<SeveralWorkerBar>(registry, "SeveralWorkerBar");
    platform::di::RegisterComponentOnce<TapableBar>(registry, "TapableBar");
    platform::di::RegisterComponentOnce<MultiplyBar>(registry, "MultiplyBar");
}

}  // namespace ui
