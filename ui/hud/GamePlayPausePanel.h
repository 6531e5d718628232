#pragma once
// The HUD's time and pause panel, at "UI2022/UI/gameplay_panel/pause" of the
// level canvas, reached through GamePlayPanel::PausePanel. For now it holds
// the level-time bar that the time effects land on.

#include "platform/engine/objects/Behaviour.h"
#include "ui/hud/UIProgressBar.h"

namespace ui {

class GamePlayPausePanel : public platform::engine::Behaviour {
public:
    UIProgressBar& TimeProgressBar() { return _timeProgressBar; }
    const UIProgressBar& TimeProgressBar() const { return _timeProgressBar; }

private:
    UIProgressBar _timeProgressBar;
};

}  // namespace ui
