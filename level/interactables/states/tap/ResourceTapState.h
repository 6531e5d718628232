#pragma once
// The state of a tap drop: the resources it gives, whether they count as
// additional resources, and the icon shown instead of the resource's own.

#include "level/interactables/states/base/BaseState.h"

#include <string>

namespace level {

class ResourceTapState : public BaseState {
public:
    void SetResourceStack(const ResourceStacks& stacks, bool isAdditional) {
        _stacks = stacks;
        _isAdditional = isAdditional;
    }
    const ResourceStacks& GetResourceStacks() const { return _stacks; }
    bool IsAdditional() const { return _isAdditional; }
    // Sprite asset name; empty shows the resource's own icon.
    void SetOverrideIcon(std::string icon) { _overrideIcon = std::move(icon); }
    const std::string& GetOverrideIcon() const { return _overrideIcon; }

private:
    ResourceStacks _stacks;
    bool _isAdditional = false;
    std::string _overrideIcon;
};

}  // namespace level
