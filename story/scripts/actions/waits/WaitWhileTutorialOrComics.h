#pragma once
// Waits while the level's tutorial window or comics bubble shows. A level
// without one of the windows counts it as not showing.

#include "story/scripts/TutorialProviderAction.h"

namespace ui {
class GameWindowManager;
}

namespace story {

class WaitWhileTutorialOrComics : public TutorialProviderAction {
public:
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    ui::GameWindowManager* _windowManager = nullptr;
    bool _armed = false;
};

}  // namespace story
