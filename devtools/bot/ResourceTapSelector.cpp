/*
 * Recognises a tap drop by casting the candidate itself; its current state is not looked at.
 */
#include "devtools/bot/ResourceTapSelector.h"

#include "devtools/bot/BotCasts.h"
#include "level/interactables/kinds/droppable/ResourceTap.h"

namespace devtools {

bool ResourceTapSelector::Matches(level::IInteractableTarget* candidate) {
    return bot_casts::As<level::ResourceTap>(candidate) != nullptr;
}

}  // namespace devtools
