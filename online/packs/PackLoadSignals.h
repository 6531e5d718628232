#pragma once
// The level packs' other signals: a download started, the app went to the
// background while one ran (QuitLoadingLevelPackSignal, milliseconds so
// far), a download failed on the device's storage (SpaceErrorSignal) or on
// the network (NetworkErrorSignal, online/network/NetworkSignals.h), an
// older pack was removed, the all-packs run started or ended, and the
// content-server choice changed (heard by nobody).

#include "online/packs/ChangeS3ServerSignal.h"
#include "online/packs/EPackType.h"

namespace online {

struct StartedLoadingLevelPackSignal {
    int Number = 0;
};

struct SpaceErrorSignal {};

struct QuitLoadingLevelPackSignal {
    double PackDownloadTime = 0;
    EPackSource PackSource = EPackSource::Local;
};

struct RemovedLevelPackSignal {};

struct PackLoadStateChanged {
    EPackLoadState State = EPackLoadState::Complete;
};

}  // namespace online
