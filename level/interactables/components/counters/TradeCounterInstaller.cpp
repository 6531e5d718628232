/*
 * Gathers the parts of a trader's sign from the hierarchy around the installer and registers them
 * for the counter. Each single part is bound only if found, which leaves it to
 * TradeCounter::Construct to cope with a gap.
 */
#include "level/interactables/components/counters/TradeCounterInstaller.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/components/counters/TradeCounter.h"
#include "level/interactables/kinds/storage/TraderStateController.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Text.h"

namespace level {

void TradeCounterInstaller::InstallBindings() {
    auto& c = Container();
    auto& root = gameObject();
    if (auto* text = root.GetComponentInChildren<platform::ui::Text>(true)) {
        c.Bind<platform::ui::Text>().FromInstance(*text).WhenInjectedInto<TradeCounter>();
    }
    // The order of these bindings matters, because TradeCounter keeps only the front renderer
    // visible.
    for (auto* renderer : root.GetComponentsInChildren<platform::engine::SpriteRenderer>(true)) {
        c.Bind<platform::engine::SpriteRenderer>().FromInstance(*renderer).WhenInjectedInto<TradeCounter>();
    }
    // Searched upwards, unlike the other parts, because the trader sits on this object or above
    // the sign.
    if (auto* trader = root.GetComponentInParent<TraderStateController>(true)) {
        c.Bind<TraderStateController>().FromInstance(*trader).WhenInjectedInto<TradeCounter>();
    }
    // The canvas is optional: without it TradeCounter still writes the number and only skips the
    // mirroring.
    if (auto* canvas = root.GetComponentInChildren<platform::ui::Canvas>(true)) {
        c.Bind<platform::ui::Canvas>().FromInstance(*canvas).WhenInjectedInto<TradeCounter>();
    }
    c.Bind<TradeCounter>().FromComponentInChildren(true).AsSingle();
}

}  // namespace level
