#pragma once
// A resource building whose levels keep the designer's tap flags.

#include "level/interactables/kinds/production/ResourceBuilding.h"

namespace level {

class ResourceBuildingWithWorker : public ResourceBuilding {
public:
    ResourceBuildingWithWorker() : ResourceBuilding(EVariantRules::DesignerTappable) {}
};

}  // namespace level
