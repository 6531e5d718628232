/*
 * Seats a passenger by searching the designer's list in order and starting the first match that
 * has not yet played.
 */
#include "level/interactables/states/handlers/SkeletonAnimationShipBoatHandler.h"

#include "level/interactables/states/handlers/SkeletonAnimationShipPassenger.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void SkeletonAnimationShipBoatHandler::PassengerInBoat(const std::string& passenger) {
    for (auto& skin : _animationShipPassengerSkins) {
        if (skin.NameSkin != passenger || skin.AnimationShipPassenger == nullptr) continue;
        // Several records may share a name: with two of them, the first call starts the first, the
        // second call the second, and a third call does nothing.
        if (!skin.AnimationShipPassenger->IsAvaibility()) continue;
        skin.AnimationShipPassenger->Play();
        return;
    }
}

void DescribeFields(platform::engine::FieldVisitor& fields, SkeletonAnimationShipPassengerSkin& record) {
    fields.Field("NameSkin", record.NameSkin);
    fields.Field("AnimationShipPassenger", record.AnimationShipPassenger);
}

void SkeletonAnimationShipBoatHandler::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_animationShipPassengerSkins", _animationShipPassengerSkins);
}

}  // namespace level
