#pragma once
// The level-pack download window opened (Start) or closed (End); the
// boosters and the five-streak event window follow it. With the pack kinds
// the window and the pack signals name (LoadingPackWindow::LevelPackType).

namespace ui {

enum class LevelPackType : int { LineLevels = 0, EventsLevels = 1, ChallengeLevels = 2, Other = 3 };
enum class LevelPackState : int { Start = 0, End = 1 };

struct LoadingPackSignal {
    LevelPackState State = LevelPackState::Start;
};

}  // namespace ui
