#pragma once
// The HUD's time panel with the level-time bar. Stand-in until the HUD is
// built.

#include "ui/hud/UIProgressBar.h"

namespace ui {

class GamePlayPausePanel {
public:
    UIProgressBar TimeProgressBar;
};

}  // namespace ui
