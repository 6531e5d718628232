#pragma once
// Fired by the menu tutorial window once its hide has finished, with the
// record it showed (none when it was shown without one); the menu tutorial
// queue drops that record and shows the next.

#include <memory>

namespace story {

struct MenuTutorialWindowParams;

struct TutorialCompleteSignal {
    std::shared_ptr<MenuTutorialWindowParams> TutorialWindowParams;
};

}  // namespace story
