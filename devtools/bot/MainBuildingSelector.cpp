/*
 * Accepts a candidate that casts to a worker provider building, unless it also casts to a
 * staircase building, which would otherwise count as a worker home.
 */
#include "devtools/bot/MainBuildingSelector.h"

#include "devtools/bot/BotCasts.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/teleports/StaircaseBuildingEntity.h"

namespace devtools {

bool MainBuildingSelector::Matches(level::IInteractableTarget* candidate) {
    return bot_casts::As<level::IWorkerProviderBuilding>(candidate) != nullptr &&
           bot_casts::As<level::StaircaseBuildingEntity>(candidate) == nullptr;
}

}  // namespace devtools
