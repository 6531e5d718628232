/*
 * Accepts a storage in either of two forms, its state controller or its restore state, by casting
 * the candidate itself to each in turn.
 */
#include "devtools/bot/StorageSelector.h"

#include "devtools/bot/BotCasts.h"
#include "level/interactables/kinds/storage/StorageStateController.h"
#include "level/interactables/states/restoreable/StorageRestoreableState.h"

namespace devtools {

bool StorageSelector::Matches(level::IInteractableTarget* candidate) {
    return bot_casts::As<level::StorageStateController>(candidate) != nullptr ||
           bot_casts::As<level::StorageRestoreableState>(candidate) != nullptr;
}

}  // namespace devtools
