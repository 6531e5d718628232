#pragma once
// Platform tests of the game: the standalone players of macOS, Windows and
// Linux and the Windows Store players (x86, x64, ARM) are desktops; phones,
// tablets, consoles and the editors are not.

namespace core {

class GamePlatformHelper {
public:
    static bool IsDesktopPlatform();
};

}  // namespace core
