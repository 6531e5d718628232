#pragma once
// Signals of later subsystems that the save system hears or fires. Their
// records are declared here, as save/enums does for enumerations, so that the
// owners take these very types over; each owner's installer declares its
// signals on the bus. The save system never declares them: it subscribes
// only to signals that are declared when it is initialised and fires them
// only when declared (nothing can fire or hear an undeclared signal).

#include <cstdint>

namespace save {

// Meta economy and power-ups: the stocks the profile holds changed; heard by
// SaveChangeHandler, which reads no field.
struct BoosterCountChangedSignal {};
struct BonusCountChangedSignal {};
struct StarsUpdatedSignal {
    std::int32_t Count = 0;
};
struct EnergyCountChangedSignal {
    std::int32_t Count = 0;
    std::int32_t MaxCount = 0;
};

// The current level was set outside normal play: fired by the save manager
// after a cloud save was accepted, with the accepted profile's current level
// (the level settings reload, the menu's level widgets and the boosters'
// selection follow), and by the reset and the developer tools. The
// analytics user properties follow AnalyticsLevelProgressSignal, and the
// backend reports the level (LevelProgressSignal, not in a development run).
struct LevelSettingsUpdatedSignal {
    std::int32_t Level = 0;
};
struct AnalyticsLevelProgressSignal {
    std::int32_t Level = 0;
};
struct LevelProgressSignal {
    std::int32_t LevelNumber = 0;
};

}  // namespace save
