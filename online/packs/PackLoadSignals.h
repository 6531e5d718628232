#pragma once
// What the pack loaders report besides LoadedLevelPackSignal: a download
// that failed for want of room on the device (SpaceErrorSignal, followed by
// LoadedLevelPackSignal with the time 0), and the app going to the
// background while a pack downloads (QuitLoadingLevelPackSignal).

#include "online/packs/EPackType.h"

namespace online {

struct SpaceErrorSignal {};

struct QuitLoadingLevelPackSignal {
    // Seconds the download had run.
    double PackDownloadTime = 0;
    EPackSource PackSource = EPackSource::Local;
};

}  // namespace online
