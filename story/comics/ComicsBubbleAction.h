#pragma once
// The common part of the two bubble actions (a conversation is a run of
// consecutive comics-bubble actions of one state): their services, the show
// routine that waits frame by frame while the game is paused and then opens
// the bubble window, and the exit that the window's callback runs (the
// workers leave their comics pose, the routine stops, the skip flag is
// cleared by the last action of a run, the action finishes). Dispose stops a
// running routine and drops the services.

#include "level/workers/view/IComicsController.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "story/comics/BubbleAlign.h"
#include "story/scripts/IComicsBubble.h"
#include "story/scripts/TutorialProviderAction.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app {
class AsyncManager;
class GamePauseManager;
class IGameStateSource;
class LocalizationSystem;
}  // namespace app
namespace level {
class SubLevelManager;
class WorkerFacade;
class WorkerManager;
}  // namespace level
namespace save {
class ISaveManager;
}
namespace ui {
class GameWindowManager;
}

namespace story {

class ComicsBubbleAction : public TutorialProviderAction, public IComicsBubble {
public:
    // Whether this action ends its run: the last of its state, or followed
    // by an action that is no comics bubble.
    bool IsLastOfRun() const;

protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;
    void OnExit() override;

    bool IsSkipSet() const;
    void ClearSkip();
    bool HasLine(const std::string& lockitId) const;
    std::vector<level::WorkerFacade*> SubLevelWorkers() const;
    void SkipAllWorkers();
    // Opens the window once the game is not paused; `stillValid` is asked
    // then (a chosen worker gone: false, the bubble is skipped).
    void StartShow(std::string lockitId, BubbleAlign align, int skin, platform::engine::Vector3 position,
                   std::function<bool(platform::engine::Vector3&)> positionWhenShown = {});
    void OnBubbleHidden();

    ui::GameWindowManager* _windowManager = nullptr;
    level::WorkerManager* _workerManager = nullptr;
    app::GamePauseManager* _gamePauseManager = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    app::AsyncManager* _asyncManager = nullptr;
    level::SubLevelManager* _subLevelManager = nullptr;
    app::LocalizationSystem* _localizationSystem = nullptr;
    int _bubbleSkin = 0;

private:
    platform::routines::Routine Show(std::string lockitId, BubbleAlign align, int skin,
                                     platform::engine::Vector3 position,
                                     std::function<bool(platform::engine::Vector3&)> positionWhenShown);
    void StopShow();

    platform::routines::RoutineHandle _showRoutine;
    // Counts entries, so a window callback of an earlier entry is ignored;
    // the callback holds the action weakly (the window may outlive it).
    int _entry = 0;
    std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace story
