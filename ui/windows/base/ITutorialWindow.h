#pragma once
// What the map's input handlers, the pre-game state and the cancel button
// ask of the level's tutorial window, which is built above them (story/):
// whether it is showing. The window implements this marker; a window that
// answers for the class name "TutorialWindow" counts as it too.

#include <string_view>

namespace ui {

class WindowManager;

class ITutorialWindow {
public:
    static constexpr std::string_view ClassName = "TutorialWindow";
    virtual ~ITutorialWindow() = default;

    // Whether a tutorial window of this manager is showing.
    static bool IsShowingIn(const WindowManager& manager);
};

}  // namespace ui
