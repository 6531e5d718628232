#pragma once
// The pack check of the event windows and buttons that lead into an event
// level: a loaded pack goes on; a pack to download opens the pack-loading
// window for the level, or the error dialog without network or free space;
// a check that started nothing waits.

#include "online/packs/EPackType.h"

namespace online {
class IFreeSpaceManager;
class INetworkManager;
class PackManager;
}  // namespace online

namespace ui {

class MenuWindowManager;
class WindowManager;

enum class EventPackAnswer { Loaded, Downloading, Waiting };

struct EventPackCheck {
    online::PackManager* Packs = nullptr;
    online::INetworkManager* Network = nullptr;
    online::IFreeSpaceManager* FreeSpace = nullptr;
    WindowManager* Common = nullptr;
    MenuWindowManager* Menu = nullptr;

    // Without a pack manager (a game without packs) the pack counts as loaded.
    EventPackAnswer Run(online::EPackType type, int level) const;
};

}  // namespace ui
