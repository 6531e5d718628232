#pragma once
// Whether this program is a developer build: the build's configuration
// (GAME_DEVELOPER_BUILD) decides, never designer data or a saved value, so a
// player's program cannot be edited into handing out developer mode, its
// commands or its cheats. Installers and the developer-mode sources read it.

namespace devtools {

bool IsDeveloperBuild();

// Tests only: while one lives the program behaves as a player's build. It can
// only take the developer build away, never give it.
class ScopedPlayerBuild {
public:
    ScopedPlayerBuild();
    ~ScopedPlayerBuild();
    ScopedPlayerBuild(const ScopedPlayerBuild&) = delete;
    ScopedPlayerBuild& operator=(const ScopedPlayerBuild&) = delete;
};

}  // namespace devtools
