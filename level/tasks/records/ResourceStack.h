#pragma once
// One amount of one level resource. Costs, yields, stocks and drops are
// arrays of stacks (ResourceStacks). A stack is a value here: Copy gives an
// independent stack, and so does plain copying.
//
// Comparisons hold only between stacks of the same type: stacks of different
// types are never greater, smaller or equal. A missing operand is written
// nullptr: a stack is greater than a missing one, and a missing one smaller
// than a stack; ==, >= and <= with one missing operand are false.

#include "level/tasks/records/EResourceType.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace level {

class ResourceStack {
public:
    ResourceStack() = default;
    ResourceStack(std::int32_t count, EResourceType type) : ResourceCount(count), ResourceType(type) {}
    virtual ~ResourceStack() = default;
    ResourceStack(const ResourceStack&) = default;
    ResourceStack& operator=(const ResourceStack&) = default;

    std::int32_t ResourceCount = 1;
    EResourceType ResourceType = EResourceType::Food;

    // Same type: the count drops by the other's count, not below 0. Another
    // type changes nothing.
    void RemoveResource(const ResourceStack& other);

    virtual bool Equals(const ResourceStack& other) const;
    // The count followed by the first letter of the type's name in lower case: "3w".
    virtual std::string ToString() const;
    virtual ResourceStack Copy() const { return ResourceStack(ResourceCount, ResourceType); }

    friend ResourceStack operator*(const ResourceStack& stack, std::int32_t multiplier) {
        return ResourceStack(stack.ResourceCount * multiplier, stack.ResourceType);
    }

    friend bool operator==(const ResourceStack& l, const ResourceStack& r) {
        return l.ResourceType == r.ResourceType && l.ResourceCount == r.ResourceCount;
    }
    friend bool operator>(const ResourceStack& l, const ResourceStack& r) {
        return l.ResourceType == r.ResourceType && l.ResourceCount > r.ResourceCount;
    }
    friend bool operator<(const ResourceStack& l, const ResourceStack& r) {
        return l.ResourceType == r.ResourceType && l.ResourceCount < r.ResourceCount;
    }
    friend bool operator>=(const ResourceStack& l, const ResourceStack& r) {
        return l.ResourceType == r.ResourceType && l.ResourceCount >= r.ResourceCount;
    }
    friend bool operator<=(const ResourceStack& l, const ResourceStack& r) {
        return l.ResourceType == r.ResourceType && l.ResourceCount <= r.ResourceCount;
    }

    friend bool operator==(const ResourceStack&, std::nullptr_t) { return false; }
    friend bool operator>(const ResourceStack&, std::nullptr_t) { return true; }
    friend bool operator<(const ResourceStack&, std::nullptr_t) { return false; }
    friend bool operator>=(const ResourceStack&, std::nullptr_t) { return false; }
    friend bool operator<=(const ResourceStack&, std::nullptr_t) { return false; }
    friend bool operator>(std::nullptr_t, const ResourceStack&) { return false; }
    friend bool operator<(std::nullptr_t, const ResourceStack&) { return true; }
    friend bool operator>=(std::nullptr_t, const ResourceStack&) { return false; }
    friend bool operator<=(std::nullptr_t, const ResourceStack&) { return false; }
};

using ResourceStacks = std::vector<ResourceStack>;

// Independent copies of every stack.
ResourceStacks CopyStacks(const ResourceStacks& stacks);

}  // namespace level
