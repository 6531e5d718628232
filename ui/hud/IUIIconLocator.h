#pragma once
// Finds the icon sprites of the HUD; the callback may run later, when the
// icon has loaded.

#include "level/tasks/records/EResourceType.h"

#include <functional>
#include <string>

namespace ui {

class IUIIconLocator {
public:
    virtual ~IUIIconLocator() = default;
    // The callback receives the sprite's name.
    virtual void GetResourceIconAsync(level::EResourceType resourceType,
                                      std::function<void(const std::string&)> callback) = 0;
};

}  // namespace ui
