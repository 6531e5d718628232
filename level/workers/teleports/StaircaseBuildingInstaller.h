#pragma once
// The sub-container of a staircase that is a worker home: the staircase's,
// with StaircaseBuildingEntity as its controller.

#include "level/workers/teleports/StaircaseInstaller.h"

namespace level {

class StaircaseBuildingInstaller : public StaircaseInstaller {
protected:
    void BindController() override;
};

}  // namespace level
