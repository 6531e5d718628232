#pragma once
// Signals of the remote configuration and experiments. The pack manager's
// installer declares LevelGroupChangedSignal, the remote settings' two and
// AvailableConfigsUpdatedSignal; ABTestSettingsChangedSignal is declared by
// RemoteSettingsSignalsStandInInstaller until the A/B tests are built.

#include "core/text/EnumInfo.h"

#include <cstdint>

namespace online {

// The profile's level group (or an A/B choice group data follow) changed.
struct LevelGroupChangedSignal {};

// The A/B-test choices in the profile changed.
struct ABTestSettingsChangedSignal {};

enum class ERemoteSettingsType : std::int32_t {
    Store = 0,
    Chest = 1,
    Price = 2,
    Level = 3,
    Rate = 4,
    Ad = 5,
    None = 6,
    Common = 7,
};

// One remote settings file was handled (applied or failed); the main-line
// level balance only, never None.
struct SomeRemoteSettingsLoadedSignal {
    ERemoteSettingsType SettingsType = ERemoteSettingsType::None;
};

// A loading pass went through its list.
struct RemoteSettingsLoadedSignal {};

// The list of available configurations arrived.
struct AvailableConfigsUpdatedSignal {};

}  // namespace online

CORE_ENUM_MEMBERS(online::ERemoteSettingsType, Store, Chest, Price, Level, Rate, Ad, None, Common)
