/*
 * Accepts a candidate that is a meta-resource state or whose current state is one; the second test
 * is what finds controllers.
 */
#include "devtools/bot/MetaResourceSelector.h"

#include "devtools/bot/BotCasts.h"
#include "level/interactables/states/providers/MetaResourcesBaseState.h"

namespace devtools {

bool MetaResourceSelector::Matches(level::IInteractableTarget* candidate) {
    return bot_casts::As<level::MetaResourcesBaseState>(candidate) != nullptr ||
           bot_casts::CurrentStateAs<level::MetaResourcesBaseState>(candidate) != nullptr;
}

}  // namespace devtools
