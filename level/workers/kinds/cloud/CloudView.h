#pragma once
// The cloud's view: one look (the "down" renderers) for every direction,
// never mirrored; hiding and showing also switch its effect instances.
//
// Protocol: the cloud's container injects it with the bottom renderers and
// its booster effects only (no skeletons, shadow or side groups).

#include "level/workers/view/WorkerView.h"

namespace level {

class CloudView : public WorkerView {
public:
    using InjectBase = MapEntity;

    void Construct(platform::di::Id<"BottomRenderers", const Renderers&> bottomRenderers,
                   platform::di::Id<"BoosterEffect", platform::engine::Template*> boosterEffect,
                   platform::di::Id<"BoosterInteractEffect", platform::engine::Template*> boosterInteractEffect,
                   WorkerFacade* workerFacade, platform::signals::SignalBus& signalBus,
                   app::IGameStateSource* gameManager);

    void SetDirection(eDirection direction) override;
    void SetHorizontalScale(float) override {}
};

}  // namespace level
