#include "level/interactables/states/handlers/SkeletonAnimationShipBoatHandler.h"

#include "level/interactables/states/handlers/SkeletonAnimationShipPassenger.h"

namespace level {

void SkeletonAnimationShipBoatHandler::PassengerInBoat(const std::string& passenger) {
    for (auto& skin : _animationShipPassengerSkins) {
        if (skin.NameSkin != passenger || skin.AnimationShipPassenger == nullptr) continue;
        if (!skin.AnimationShipPassenger->IsAvaibility()) continue;
        skin.AnimationShipPassenger->Play();
        return;
    }
}

}  // namespace level
