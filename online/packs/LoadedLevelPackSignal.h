#pragma once
// A level pack's download ended: with its time in milliseconds (0 when it
// failed or did not complete), where it was started from, and the kind of
// levels it serves (LineLevels for the main line, EventsLevels for both
// event kinds).

#include "online/packs/EPackType.h"
#include "ui/windows/level/LoadingPackSignal.h"

namespace online {

struct LoadedLevelPackSignal {
    int Number = 0;
    double PackDownloadTime = 0;
    EPackSource PackSource = EPackSource::Local;
    ui::LevelPackType LevelPackType = ui::LevelPackType::LineLevels;
};

}  // namespace online
