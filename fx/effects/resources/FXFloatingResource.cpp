/*
 * Turns a stack into its label, so a count of 25 rises as "+25", and lets the text be emptied.
 */
#include "fx/effects/resources/FXFloatingResource.h"

#include <string>

namespace fx {

void FXFloatingResource::Reinitialize(platform::engine::Vector3 position, level::ResourceStack resourceStack) {
    Show(position, resourceStack, "+" + std::to_string(resourceStack.ResourceCount));
}

void FXFloatingResource::ClearText() {
    if (GetText() != nullptr) GetText()->SetText({});
}

}  // namespace fx
