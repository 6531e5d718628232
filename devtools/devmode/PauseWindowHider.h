#pragma once
// Hides the level's pause window when a level window manager is loaded and
// shows it; the developer commands that act on the level close it first.

namespace ui {
class GameWindowManagerMirror;
}

namespace devtools {

void HidePauseWindow(const ui::GameWindowManagerMirror* mirror);

}  // namespace devtools
