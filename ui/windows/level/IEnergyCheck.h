#pragma once
// Whether the player may start a level now: a life left, or unlimited lives.

namespace ui {

class IEnergyCheck {
public:
    virtual ~IEnergyCheck() = default;
    virtual bool HasEnergy() const = 0;
};

}  // namespace ui
