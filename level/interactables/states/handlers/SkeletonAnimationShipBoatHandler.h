#pragma once
// The passengers of a boat: the boat state seats one by its name, and the
// first free passenger of that name starts its parade.

#include "level/interactables/states/handlers/SkeletonAnimationShipPassengerSkin.h"
#include "platform/engine/objects/Behaviour.h"

#include <string>
#include <vector>

namespace level {

class SkeletonAnimationShipBoatHandler : public platform::engine::Behaviour {
public:
    // Designer.
    std::vector<SkeletonAnimationShipPassengerSkin> _animationShipPassengerSkins;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    // Nothing when no free passenger has exactly this name.
    void PassengerInBoat(const std::string& passenger);
};

}  // namespace level
