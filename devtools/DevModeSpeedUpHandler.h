#pragma once
// Developer command handler (stand-in until the developer tools are built):
// bound as an eager single by the game manager's installer; the real one
// requests game states from developer commands.

namespace devtools {

class DevModeSpeedUpHandler {};

}  // namespace devtools
