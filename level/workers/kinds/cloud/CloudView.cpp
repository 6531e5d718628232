/*
 * Feeds the common worker view with a single group of renderers and pins its direction to Bottom,
 * both at injection and on later direction changes.
 */
#include "level/workers/kinds/cloud/CloudView.h"

namespace level {

void CloudView::Construct(platform::di::Id<"BottomRenderers", const Renderers&> bottomRenderers,
                          platform::di::Id<"BoosterEffect", platform::engine::Template*> boosterEffect,
                          platform::di::Id<"BoosterInteractEffect", platform::engine::Template*> boosterInteractEffect,
                          WorkerFacade* workerFacade, platform::signals::SignalBus& signalBus,
                          app::IGameStateSource* gameManager) {
    // Static, so the empty list passed by reference stays valid after this call returns.
    static const Renderers kNone;
    WorkerView::Construct(kNone, kNone, bottomRenderers, nullptr, nullptr, boosterEffect, boosterInteractEffect, {},
                          workerFacade, nullptr, signalBus, gameManager);
    // Comes after the base Construct, which receives the renderers this direction shows.
    WorkerView::SetDirection(eDirection::Bottom);
}

void CloudView::SetDirection(eDirection) {
    // The one look serves every direction.
    WorkerView::SetDirection(eDirection::Bottom);
}

}  // namespace level
