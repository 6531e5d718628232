/*
 * Builds the label for a spend, so that 5 gives "-5" and 0 gives "Free!", and leaves placing and
 * icon to Show.
 */
#include "fx/effects/resources/FXNegativeFloatingResource.h"

#include <string>

namespace fx {

void FXNegativeFloatingResource::Reinitialize(platform::engine::Vector3 position, level::ResourceStack resourceStack) {
    const int count = resourceStack.ResourceCount;
    Show(position, resourceStack, count < 1 ? std::string("Free!") : "-" + std::to_string(count));
}

}  // namespace fx
