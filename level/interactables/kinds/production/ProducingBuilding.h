#pragma once
// A resource building whose levels all stay tappable.

#include "level/interactables/kinds/production/ResourceBuilding.h"

namespace level {

class ProducingBuilding : public ResourceBuilding {
public:
    ProducingBuilding() : ResourceBuilding(EVariantRules::AllTappable) {}
};

}  // namespace level
