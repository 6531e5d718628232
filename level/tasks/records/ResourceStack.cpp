/*
 * Holds the parts of a resource stack that need more than a line: clamped subtraction, the short
 * text form and copying a whole list.
 */
#include "level/tasks/records/ResourceStack.h"

#include <algorithm>
#include <cctype>

namespace level {

void ResourceStack::RemoveResource(const ResourceStack& other) {
    if (other.ResourceType != ResourceType) return;
    // Taking 8 from a stack of 5 leaves 0, not -3.
    ResourceCount = std::max<std::int32_t>(0, ResourceCount - other.ResourceCount);
}

bool ResourceStack::Equals(const ResourceStack& other) const { return *this == other; }

std::string ResourceStack::ToString() const {
    std::string text = std::to_string(ResourceCount);
    const std::string name = core::EnumToString(ResourceType);
    // The unsigned char cast matters because std::tolower is undefined for negative char values.
    if (!name.empty()) text += static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
    return text;
}

ResourceStacks CopyStacks(const ResourceStacks& stacks) {
    ResourceStacks copies;
    copies.reserve(stacks.size());
    for (const ResourceStack& stack : stacks) copies.push_back(stack.Copy());
    return copies;
}

}  // namespace level
