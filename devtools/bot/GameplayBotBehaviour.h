#pragma once
// Play: the game runs at the bot's level speed, also when it comes from the
// menu at the menu's speed (a pause, time scale 0, is left alone). While the level's windows want an answer, one is given per
// step: the comics bubble's next, a level dialogue's next (common or level
// manager), the booster advice (taken free on a level failed before, else
// closed), the fail window's free extra time, the tutorial's highlighted
// objects, a running bonus's panel slot (the step ends there only when the
// slot took the click). A briefing of the common manager showing in
// Gameplay is closed (the menu then starts the level again). Otherwise one
// map object is tapped: the level's interactables whose object is active,
// through the filters (highest priority first, sorted once at
// construction) and the selector, to the performer.

#include "devtools/bot/IBotBehaviour.h"
#include "platform/di/Inject.h"

#include <vector>

namespace level {
class IInteractableTarget;
}
namespace meta {
class IBonus;
class IBonusManager;
}
namespace platform::di {
class DiContainer;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}
namespace ui {
class GameWindowManager;
class GameWindowManagerMirror;
class WindowManager;
}  // namespace ui

namespace devtools {

class BotLevelContainer;
class IBotActionPerformer;
class IBotObjectFilter;
class IBotObjectSelector;

class GameplayBotBehaviour final : public IBotBehaviour {
public:
    using Interfaces = platform::di::Interfaces<IBotBehaviour>;
    using Inject = platform::di::Inject<ui::GameWindowManagerMirror&, ui::WindowManager&, platform::signals::SignalBus&,
                                        save::ISaveManager&, meta::IBonusManager&, IBotObjectSelector&,
                                        IBotActionPerformer&, platform::di::All<IBotObjectFilter>, BotLevelContainer&>;
    GameplayBotBehaviour(ui::GameWindowManagerMirror& gameWindows, ui::WindowManager& windowManager,
                         platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                         meta::IBonusManager& bonusManager, IBotObjectSelector& selector, IBotActionPerformer& performer,
                         std::vector<IBotObjectFilter*> filters, BotLevelContainer& levelContainer);

    bool IsAllowedToRun(save::GameState state) override { return state == save::GameState::Gameplay; }
    void Step() override;

    const std::vector<IBotObjectFilter*>& Filters() const { return _filters; }
    // What the last step's filters left (for a driver's checks).
    const std::vector<level::IInteractableTarget*>& Candidates() const { return _candidates; }

private:
    bool AnswerWindows(ui::GameWindowManager& windows, platform::di::DiContainer* level);
    void AnswerTutorial(ui::GameWindowManager& windows, platform::di::DiContainer* level);
    // True when the slot took the click (it was neither running nor locked).
    bool ClickBonusSlot(platform::di::DiContainer* level, int bonusType);
    void TapMap(platform::di::DiContainer& level);
    int CurrentFailCount();

    ui::GameWindowManagerMirror& _gameWindows;
    ui::WindowManager& _windowManager;
    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    meta::IBonusManager& _bonusManager;
    IBotObjectSelector& _selector;
    IBotActionPerformer& _performer;
    std::vector<IBotObjectFilter*> _filters;
    BotLevelContainer& _levelContainer;
    std::vector<level::IInteractableTarget*> _candidates;
    std::vector<meta::IBonus*> _bonuses;  // reused by each step
};

}  // namespace devtools
