#pragma once
// The menu: clears dialogs, dialogues and the daily reward, refills lives
// through the lives cheat when the life storage window shows, opens the
// current level's briefing with the home screen's play button (first
// forcing the replay level when one is set), picks boosters on a level
// failed before, one slot per step, and starts the level (refilling the
// lives through the cheat first when there are none). The game runs at
// the menu's time scale.

#include "devtools/bot/IBotBehaviour.h"
#include "platform/di/Inject.h"

namespace devtools {
class CheatSystem;
}
namespace meta {
class EnergyManager;
}
namespace save {
class ISaveManager;
}
namespace ui {
class MenuWindowManagerMirror;
class WindowManager;
}  // namespace ui

namespace devtools {

class MenuBotBehaviour final : public IBotBehaviour {
public:
    using Interfaces = platform::di::Interfaces<IBotBehaviour>;
    using Inject = platform::di::Inject<ui::WindowManager&, ui::MenuWindowManagerMirror&, meta::EnergyManager&,
                                        save::ISaveManager&, CheatSystem&>;
    MenuBotBehaviour(ui::WindowManager& windowManager, ui::MenuWindowManagerMirror& menuWindows,
                     meta::EnergyManager& energyManager, save::ISaveManager& saveManager, CheatSystem& cheatSystem);

    bool IsAllowedToRun(save::GameState state) override { return state == save::GameState::Menu; }
    void Step() override;

    int ReplayLevel() const { return _replayLevel; }
    void SetReplayLevel(int level) { _replayLevel = level; }

private:
    // The lives cheat's "Full": the lives set to their current maximum.
    void RefillLives();

    ui::WindowManager& _windowManager;
    ui::MenuWindowManagerMirror& _menuWindows;
    meta::EnergyManager& _energyManager;
    save::ISaveManager& _saveManager;
    CheatSystem& _cheatSystem;
    int _replayLevel = -1;
};

}  // namespace devtools
