#pragma once
// The clan service's state and the signals its installer declares.

#include "core/text/EnumInfo.h"

#include <cstdint>

namespace online {

enum class EClansState : std::int32_t { None = 0, Loading = 1, OutClan = 2, InClan = 3 };

// Fired only when the state changes, with the new state.
struct ClanUpdatedSignal {
    EClansState ClansState = EClansState::None;
};
// The held clan was created, joined, loaded again or changed.
struct TeamUpdatedSignal {};
// The list of clans asked for entry was added to or cleared.
struct WaitingTeamUpdatedSignal {};
// Declared for the clan screens; nothing fires it yet.
struct TeamLeftSignal {};

}  // namespace online

CORE_ENUM_MEMBERS(online::EClansState, None, Loading, OutClan, InClan)
