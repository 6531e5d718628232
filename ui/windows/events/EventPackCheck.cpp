/*
 * Decides whether an event level can be entered now, and opens the window that tells the player
 * why not. The pack manager's answer comes first; network and free space matter just when a
 * download is needed.
 */
#include "ui/windows/events/EventPackCheck.h"

#include "online/backend/INetworkManager.h"
#include "online/packs/IFreeSpaceManager.h"
#include "online/packs/PackManager.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/level/LoadingPackSignal.h"
#include "ui/windows/level/LoadingPackWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"

namespace ui {

EventPackAnswer EventPackCheck::Run(online::EPackType type, int level) const {
    if (Packs == nullptr || Packs->IsLoadedCurrentLevelPack(type)) return EventPackAnswer::Loaded;
    switch (Packs->TryLoadNextLevelPack(type)) {
        case online::ECheckingPackState::Load: break;
        case online::ECheckingPackState::Complete:
            // Asked again, because the state may have changed since the first test.
            return Packs->IsLoadedCurrentLevelPack(type) ? EventPackAnswer::Loaded : EventPackAnswer::Waiting;
        case online::ECheckingPackState::None: return EventPackAnswer::Waiting;
    }
    // A missing manager counts as no obstacle. When both checks fail, the network error is the one
    // shown.
    const bool network = Network == nullptr || Network->IsNetworkAviability();
    const bool space = FreeSpace == nullptr || FreeSpace->IsAviabilityFreeSpace();
    if (network && space) {
        if (Menu != nullptr) Menu->Show<LoadingPackWindow>({level, LevelPackType::EventsLevels});
    } else if (Common != nullptr) {
        ShowOkDialog(*Common, "ui.common.error", network ? "ui.common.error.no_free_space" : "ui.common.error.network");
    }
    // Also the answer when the error dialog was shown, so it does not prove that a download began.
    return EventPackAnswer::Downloading;
}

}  // namespace ui
