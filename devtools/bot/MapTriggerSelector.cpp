/*
 * Recognises a map trigger by casting the candidate itself; its current state is not looked at.
 */
#include "devtools/bot/MapTriggerSelector.h"

#include "devtools/bot/BotCasts.h"
#include "level/interactables/kinds/buttons/MapTrigger.h"

namespace devtools {

bool MapTriggerSelector::Matches(level::IInteractableTarget* candidate) {
    return bot_casts::As<level::MapTrigger>(candidate) != nullptr;
}

}  // namespace devtools
