#pragma once
// The level's HUD panel, as far as the level systems reach into it: its time
// panel. Stand-in until the HUD is built.

#include "ui/hud/GamePlayPausePanel.h"

namespace ui {

class GamePlayPanel {
public:
    GamePlayPausePanel PausePanel;
};

}  // namespace ui
