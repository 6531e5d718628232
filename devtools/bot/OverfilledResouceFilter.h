#pragma once
// Resources the level already holds enough of: a provider whose randomly
// picked resource (the game's seedable random source, so runs replay) is in
// demand by the level's consumers and already stocked at or above that
// demand is skipped on this step. A provider whose blocked path opens
// during play always stays.

#include "devtools/bot/IBotObjectFilter.h"
#include "level/tasks/records/ResourceStack.h"
#include "platform/di/Inject.h"

#include <vector>

namespace devtools {

class OverfilledResouceFilter final : public IBotObjectFilter {
public:
    using Interfaces = platform::di::Interfaces<IBotObjectFilter>;
    using Inject = platform::di::Inject<>;

    int GetPriority() override { return Priority; }
    void Filter(platform::di::DiContainer& level, std::vector<level::IInteractableTarget*>& candidates) override;

    int Priority = 100;

private:
    struct Demand {
        level::EResourceType type;
        long long count;
    };
    std::vector<Demand> _demand;
};

}  // namespace devtools
