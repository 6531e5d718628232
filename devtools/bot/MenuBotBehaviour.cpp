/*
 * Drives the menu as a ladder of checks: each step handles the first thing that applies and
 * returns, and the next step looks at the windows afresh. Blocking windows come first, then the
 * replay level is written to the save, then the briefing is opened, its boosters are picked and
 * the level is started. No progress is kept between steps beyond the replay level, so the order of
 * the checks alone decides what happens.
 */
#include "devtools/bot/MenuBotBehaviour.h"

#include "devtools/devmode/CheatSystem.h"
#include "devtools/bot/BotPointerClick.h"
#include "devtools/bot/BotTimeScales.h"
#include "meta/economy/lives/EnergyManager.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "story/dialogues/DialogueWindow.h"
#include "ui/menu/HSPlayButton.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/level/BriefingBoosterSlot.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/LoadingPackWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/rewards/DailyRewardsWindow.h"
#include "ui/windows/rewards/LifeStorageWindow.h"
#include "devtools/devmode/DevMenuWindow.h"

namespace devtools {

MenuBotBehaviour::MenuBotBehaviour(ui::WindowManager& windowManager, ui::MenuWindowManagerMirror& menuWindows,
                                   meta::EnergyManager& energyManager, save::ISaveManager& saveManager,
                                   CheatSystem& cheatSystem)
    : _windowManager(windowManager),
      _menuWindows(menuWindows),
      _energyManager(energyManager),
      _saveManager(saveManager),
      _cheatSystem(cheatSystem) {}

void MenuBotBehaviour::Step() {
    // Set again on every step, before any early return, so the menu's scale holds even while a
    // window is being answered.
    platform::engine::Time::SetTimeScale(kBotMenuTimeScale);
    if (_windowManager.IsShowingWindow<ui::GenericDialogWindow>()) {
        _windowManager.Hide<ui::GenericDialogWindow>();
        return;
    }
    ui::MenuWindowManager* menu = _menuWindows.GetManager();
    // There may be no menu manager yet, and a loading pack is waited out; both must be ruled out
    // before the menu's windows are used below.
    if (menu == nullptr || menu->IsShowingWindow<ui::LoadingPackWindow>()) return;
    if (menu->IsShowingWindow<devtools::DevMenuWindow>()) {
        menu->Hide<devtools::DevMenuWindow>();
        return;
    }
    if (menu->IsShowingWindow<story::DialogueWindow>()) {
        menu->GetWindow<story::DialogueWindow>().OnNextClick();
        return;
    }
    if (menu->IsShowingWindow<ui::LifeStorageWindow>()) {
        menu->Hide<ui::LifeStorageWindow>();
        // Lives may have filled up since the window opened, so the cheat runs only when they are
        // not full.
        if (!_energyManager.IsFull()) RefillLives();
        return;
    }
    if (menu->IsShowingWindow<ui::DailyRewardsWindow>()) {
        menu->GetWindow<ui::DailyRewardsWindow>().OnClaimClick();
        return;
    }
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    // Zero or more forces that level, and -1 leaves the save alone. This must precede both the
    // play click and the fail count below, which reads the current level back from the save.
    if (_replayLevel >= 0 && profile != nullptr) profile->SetCurrentLevel(_replayLevel);
    // The briefing is registered with the common manager here; a menu's own one counts too.
    ui::WindowManager* briefings = menu->IsShowingWindow<ui::BriefingWindow>()             ? menu
                                   : _windowManager.IsShowingWindow<ui::BriefingWindow>() ? &_windowManager
                                                                                          : nullptr;
    if (briefings == nullptr) {
        if (auto* play = platform::engine::Object::FindObjectOfType<ui::HSPlayButton>()) play->OnPlayClick();
        return;
    }
    auto& briefing = briefings->GetWindow<ui::BriefingWindow>();
    // Without an active save the level counts as never failed, so boosters are skipped.
    const bool failedBefore =
        profile != nullptr && profile->GetFailLevelCount(profile->GetCurrentLevel(), save::ELevelType::Current) > 0;
    if (failedBefore) {
        for (const auto& slotRef : briefing.BoosterSlots()) {
            ui::BriefingBoosterSlot* slot = slotRef.Get();
            // Slots in another state are passed over, so once a click has changed a slot's state
            // the next step moves on to the following one. When none is left as NotSelected, the
            // loop ends and the start is reached.
            if (slot == nullptr || slot->State() != ui::EBriefingBoosterSlotState::NotSelected) continue;
            platform::log::Debug::Log("Click on: " + slot->gameObject().name());
            BotPointerClick(slot->gameObject());
            return;
        }
    }
    // The briefing's start without a life only shows a toast (no life
    // storage window opens from it): without lives the bot would open and
    // start the briefing for ever.
    if (!_energyManager.HasEnergy()) {
        // The start is left to a later step, which checks the lives again.
        RefillLives();
        return;
    }
    briefing.OnStartClick();
}

void MenuBotBehaviour::RefillLives() {
    _cheatSystem.TryCheatAction(meta::EnergyManager::kCheatId, 0, std::any(meta::CheatEnergyCount::Full));
}

}  // namespace devtools
