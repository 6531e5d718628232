#pragma once
// What map objects ask of the HUD's cancel buttons: Spawn shows one over the
// target (a second Spawn keeps the one), Remove takes it away. Header-only,
// so the interactables reach the buttons without linking the interface.

namespace level {
class ITaskTarget;
}

namespace ui {

class ICancelButtonManager {
public:
    virtual ~ICancelButtonManager() = default;
    virtual void Spawn(level::ITaskTarget& target) = 0;
    virtual void Remove(level::ITaskTarget& target) = 0;
};

}  // namespace ui
