/*
 * Plays the bonus effect by wrapping a position in the provider object that the effect player
 * takes, so the player is not handed the target itself.
 */
#include "fx/effects/tasks/FXBonusApplyHandler.h"

#include "fx/effects/player/FXPlayer.h"
#include "fx/effects/player/VectorPositionProvider.h"
#include "level/interactables/providers/IFXSettingsProvider.h"

#include <memory>

namespace fx {

void FXBonusApplyHandler::FXBonusApply(level::IFXSettingsProvider& provider) {
    _fxPlayer.Play(_fxBonusApply, std::make_shared<VectorPositionProvider>(provider.GetFXPosition()), kTimeoutSeconds);
}

}  // namespace fx
