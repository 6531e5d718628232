#pragma once
// The upgrade-buildings effect's task for a building it upgrades while the
// boosters are applied: Running when the upgrade starts, Finished when it
// ends. The task has creation value 2 and no workers. Declared by the
// installer of the scene that applies the boosters; the interaction bars
// follow it when it is declared.

#include "level/tasks/tasks/ETaskStatus.h"

#include <memory>

namespace level {
class Task;
}

namespace ui {

struct FXUpgradeBuildingSignal {
    std::shared_ptr<level::Task> Task;
    level::ETaskStatus Status{};
};

}  // namespace ui
