#pragma once
// A bottom tab page of the menu was shown. Declared project-wide by the
// window manager's installer; the tab pages fire it once they are built.

namespace ui {

enum class ETabType : int { Home = 0, Market = 1, Clans = 2, Leaderboard = 3 };

struct TabWindowOpenedSignal {
    ETabType Tab = ETabType::Home;
};

}  // namespace ui
