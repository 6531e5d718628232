#pragma once
// The pre-level boosters' icon effects, as routines the caller runs on one
// of its objects and may wait for; each spawns its own pooled icon and
// returns it when its sequence ends:
// - flight (start, end, worker, reversed): the worker's icon swells to 5x
//   and back (0.5 s each), then flies 1 s along a curve through a point
//   near the middle; ends after 2 s;
// - pop-up (start, icon): the icon pops up, shakes, hops and vanishes;
//   ends after 1.375 s;
// - by name (start, IconName), booster ("booster_<type>"), bonus
//   ("bonus_<type>"): loads the icon, then the pop-up; a name the locator
//   has no icon for ends the routine without a pop-up.
// A routine ends in the frame after its sequence ended (or the icon's
// object was destroyed).

#include "core/enums/BonusType.h"
#include "core/enums/BoosterType.h"
#include "fx/effects/boosters/FXAdditionalWorker.h"
#include "platform/di/Inject.h"
#include "platform/routines/Routine.h"

#include <string>

namespace fx {

class FXAdditionalWorkerManager {
public:
    // An icon to load by name (the pop-up variant takes a loaded icon).
    struct IconName {
        std::string Value;
    };

    using Inject = platform::di::Inject<FXAdditionalWorker::Pool&, ui::IUIIconLocator&>;
    FXAdditionalWorkerManager(FXAdditionalWorker::Pool& workerPool, ui::IUIIconLocator& iconLocator)
        : _workerPool(workerPool), _iconLocator(iconLocator) {}

    platform::routines::Routine Show(platform::engine::Vector3 start, platform::engine::Vector3 end,
                                     level::EWorkerType worker, bool isReverse);
    platform::routines::Routine Show(platform::engine::Vector3 start, std::string icon);
    platform::routines::Routine Show(platform::engine::Vector3 start, IconName iconName);
    platform::routines::Routine Show(platform::engine::Vector3 start, core::BoosterType booster);
    platform::routines::Routine Show(platform::engine::Vector3 start, core::BonusType bonus);

private:
    FXAdditionalWorker::Pool& _workerPool;
    ui::IUIIconLocator& _iconLocator;
};

}  // namespace fx
