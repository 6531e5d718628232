#pragma once
// The states of the game's state machine. Owned by the game flow; declared
// here because the profile records the last state by name ("last_state").

#include "core/text/EnumInfo.h"

#include <iosfwd>

namespace save {

enum class GameState : int {
    Empty = 0,
    Menu = 1,
    LevelLoading = 2,
    BoosterApplying = 3,
    PreGameplay = 4,
    Gameplay = 5,
    GameOver = 6,
    Victory = 7,
    Comics = 8,
};

// The member's name (the number for a value that is no member), so logs and
// test failures read "Victory", not 7.
std::ostream& operator<<(std::ostream& out, GameState state);

}  // namespace save

CORE_ENUM_MEMBERS(save::GameState, Empty, Menu, LevelLoading, BoosterApplying, PreGameplay, Gameplay, GameOver,
                  Victory, Comics)
