#pragma once
// The road every menu button takes from a press to a level's briefing: the
// forced-update gate, the first interaction's record, the reply to a missing
// content pack and the briefing itself, opened once the level's designer
// record is in.
//
// Protocol: the owner binds the services it was given (any may be missing:
// the step that needs it is skipped) and calls the steps in its own order.
// OpenBriefing asks the level settings and shows the briefing on the common
// window manager when they arrive; while one request is pending further
// calls are dropped (each would open the briefing again). Stop (the owner
// is going away) makes a pending request open nothing.

#include "ui/windows/level/LoadingPackSignal.h"

#include <memory>
#include <optional>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace app {
class UpdateManager;
}
namespace level {
class LevelSettingsManager;
}
namespace online {
class IFreeSpaceManager;
class INetworkManager;
}  // namespace online
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace ui {

class MenuWindowManager;
class WindowManager;

class LevelStartRoad {
public:
    struct Services {
        platform::signals::SignalBus* SignalBus = nullptr;
        WindowManager* Common = nullptr;
        MenuWindowManager* Menu = nullptr;
        save::ISaveManager* SaveManager = nullptr;
        analytics::IGameAnalyticsGroup* Analytics = nullptr;
        app::UpdateManager* UpdateManager = nullptr;
        online::INetworkManager* Network = nullptr;
        online::IFreeSpaceManager* FreeSpace = nullptr;
        level::LevelSettingsManager* LevelSettings = nullptr;
    };

    LevelStartRoad() = default;
    LevelStartRoad(const LevelStartRoad&) = delete;
    LevelStartRoad& operator=(const LevelStartRoad&) = delete;
    ~LevelStartRoad() { Stop(); }

    void Bind(const Services& services);
    const Services& Bound() const { return _services; }

    bool NetworkAvailable() const;
    // A forced update while online, from `fromLevel`'s point of view (none:
    // whatever the level): fires UpdateRequiredSignal, reports it and shows
    // the update window on the menu manager. True when the press must stop.
    bool BlockedByUpdate(std::optional<int> fromLevel, bool announce = true);
    // The first press of the player's life: reported once, flagged, saved.
    void MarkFirstInteraction();
    // Level `level` cannot start yet: the pack's download window (arguments
    // the level and `kind`, or the level alone) on `loading`, or, offline or
    // without free space, the error dialog on `dialogs`.
    void PackMissing(int level, std::optional<LevelPackType> kind, WindowManager* loading, WindowManager* dialogs);
    // The briefing of the profile's level (a challenge when `challenge`).
    void OpenBriefing(bool challenge);
    bool IsPending() const { return _pending; }
    void Stop();

private:
    Services _services;
    bool _pending = false;
    // Cleared by Stop: a request that ends after it opens nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ui
