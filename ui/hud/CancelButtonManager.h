#pragma once
// The HUD's cancel buttons over held targets (a clamped button a worker
// keeps pressed): Spawn shows one for the target, Despawn removes it. A
// stand-in until the HUD exists: it keeps the targets that show a button.

#include <algorithm>
#include <vector>

namespace level {
class IInteractableTarget;
}

namespace ui {

class CancelButtonManager {
public:
    // A second Spawn for the same target keeps one button.
    void Spawn(level::IInteractableTarget& target) {
        if (!IsShown(target)) _targets.push_back(&target);
    }
    void Despawn(level::IInteractableTarget& target) {
        _targets.erase(std::remove(_targets.begin(), _targets.end(), &target), _targets.end());
    }
    bool IsShown(const level::IInteractableTarget& target) const {
        return std::find(_targets.begin(), _targets.end(), &target) != _targets.end();
    }

private:
    std::vector<level::IInteractableTarget*> _targets;
};

}  // namespace ui
