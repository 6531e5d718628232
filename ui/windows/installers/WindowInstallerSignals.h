#pragma once
// Signals the project-wide window installer declares for windows and
// widgets of other subsystems (story's menu tutorial, the events' windows, the
// menu's chests), so their listeners can subscribe whichever side is made first.

#include <any>

namespace ui {

// The menu tutorial window has hidden; carries the record it was shown with.
struct TutorialCompleteSignal {
    std::any TutorialWindowParams;
};

// An event window has hidden.
struct EventWindowClosedSignal {};

// A level chest of the menu was opened (nothing fires it yet).
struct SetLevelChestOpenedSignal {};

}  // namespace ui
