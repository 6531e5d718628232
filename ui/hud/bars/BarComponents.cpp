/*
 * Registers the bar component types with a registry, each under a string equal to its class name.
 * The function keeps no state of its own; the registry passed in receives every entry.
 */
#include "ui/hud/bars/BarComponents.h"

#include "app/text/LocalizationSystem.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "ui/hud/bars/CooldownBar.h"
#include "ui/hud/bars/DroppableBar.h"
#include "ui/hud/bars/InteractionBar.h"
#include "ui/hud/bars/MultiplyBar.h"
#include "ui/hud/bars/ProducingBar.h"
#include "ui/hud/bars/RestoreableBar.h"
#include "ui/hud/bars/RoundBar.h"
#include "ui/hud/bars/SeveralWorkerBar.h"
#include "ui/hud/bars/TapableBar.h"
#include "ui/hud/bars/WorkerProducingBar.h"

namespace ui {

void RegisterBarComponents(platform::engine::ComponentRegistry& registry) {
    // Template documents find a bar by this string, so it must stay the same even if the class is
    // renamed. A new bar needs its header included above, because the template has to see the full
    // type, and a line here.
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
