/*
 * Plays a level one step at a time. Step first corrects the game speed, then finds the level
 * container and the level's window manager; AnswerWindows goes first, and TapMap picks a map
 * object only when no answer ended the step. The container may be null: windows are still answered
 * then, but the map is not tapped. The candidate and bonus lists are members refilled in place, so
 * what they hold belongs to the last step that filled them.
 */
#include "devtools/bot/GameplayBotBehaviour.h"

#include "app/input/InputSignals.h"
#include "devtools/bot/BotLevelContainer.h"
#include "devtools/bot/BotPointerClick.h"
#include "devtools/bot/BotTimeScales.h"
#include "devtools/bot/IBotActionPerformer.h"
#include "devtools/bot/IBotObjectFilter.h"
#include "devtools/bot/IBotObjectSelector.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/registry/InteractableManager.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/layout/RectTransform.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "story/comics/ComicsBubbleWindow.h"
#include "story/dialogues/DialogueWindow.h"
#include "story/tutorials/TutorialWindow.h"
#include "ui/hud/panels/BonusPanel.h"
#include "ui/hud/panels/BonusPanelItem.h"
#include "ui/windows/level/BonusBoosterWindow.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/FailWindow.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/GameWindowManagerMirror.h"
#include "ui/windows/managers/WindowManager.h"

#include <algorithm>
#include <cmath>

namespace devtools {

GameplayBotBehaviour::GameplayBotBehaviour(ui::GameWindowManagerMirror& gameWindows, ui::WindowManager& windowManager,
                                           platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                                           meta::IBonusManager& bonusManager, IBotObjectSelector& selector,
                                           IBotActionPerformer& performer, std::vector<IBotObjectFilter*> filters,
                                           BotLevelContainer& levelContainer)
    : _gameWindows(gameWindows),
      _windowManager(windowManager),
      _signalBus(signalBus),
      _saveManager(saveManager),
      _bonusManager(bonusManager),
      _selector(selector),
      _performer(performer),
      _filters(std::move(filters)),
      _levelContainer(levelContainer) {
    // Stable, so filters of equal priority keep the order they were passed in. Order counts
    // because each filter works on what the ones before it left.
    std::stable_sort(_filters.begin(), _filters.end(),
                     [](IBotObjectFilter* a, IBotObjectFilter* b) { return a->GetPriority() > b->GetPriority(); });
}

// Without an active profile the count is 0, so the booster advice is closed rather than taken.
int GameplayBotBehaviour::CurrentFailCount() {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    return profile != nullptr ? profile->GetFailLevelCount(profile->GetCurrentLevel(), save::ELevelType::Current) : 0;
}

bool GameplayBotBehaviour::ClickBonusSlot(platform::di::DiContainer* level, int bonusType) {
    auto* panel = level != nullptr ? level->TryResolve<ui::BonusPanel>() : nullptr;
    if (panel == nullptr) return false;
    ui::BonusPanelItem* slot = panel->GetItem(static_cast<core::BonusType>(bonusType));
    if (slot == nullptr) return false;
    // Read before the click, because the result is about the slot as the click found it, and
    // handling the click could change its state.
    const ui::BonusPanelItemState before = slot->State();
    BotPointerClick(slot->gameObject());
    return before != ui::BonusPanelItemState::Active && before != ui::BonusPanelItemState::Locked;
}

void GameplayBotBehaviour::AnswerTutorial(ui::GameWindowManager& windows, platform::di::DiContainer* level) {
    auto& tutorial = windows.GetWindow<story::TutorialWindow>();
    // Either object may be null. One without a RectTransform is not laid out as UI, so it gets the
    // map's input signals instead of a pointer click.
    for (platform::engine::SceneObject* highlighted : {tutorial.CurrentGo(), tutorial.CurrentSecondGo()}) {
        if (highlighted == nullptr) continue;
        if (highlighted->GetComponent<platform::ui::RectTransform>() == nullptr) {
            _signalBus.Fire(app::InputPreDownSignal{app::MapObjectRef(*highlighted), platform::engine::Vector2(0, 0)});
            _signalBus.Fire(app::InputDownSignal{app::MapObjectRef(*highlighted), false});
        } else {
            BotPointerClick(*highlighted);
        }
    }
    if (tutorial.State() == story::TutorialWindow::EState::Bonus) {
        save::ISaveStorage* profile = _saveManager.GetActiveStorage();
        // The current level is lowered by the numeric value of the level type before it is
        // compared with UnlockLevel: level 12 with type value 1 looks for a bonus unlocked at 11.
        const int levelNumber =
            profile != nullptr ? profile->GetCurrentLevel() - static_cast<int>(profile->GetTypeLevel()) : 0;
        bool clicked = false;
        for (meta::IBonus* bonus : _bonusManager.GetBonuses()) {
            if (bonus->BalanceSettings().UnlockLevel != levelNumber) continue;
            ClickBonusSlot(level, static_cast<int>(bonus->BalanceSettings().Type));
            // Records that a bonus of this level was found, not that its slot took the click; the
            // result of ClickBonusSlot is not used here.
            clicked = true;
            break;
        }
        // With no matching bonus the tap below is withheld.
        if (!clicked) return;
    }
    // Pages that wait for a tap anywhere.
    _signalBus.Fire(app::InputPreDownSignal{app::MapObjectRef(), platform::engine::Vector2(0, 0)});
    // The empty object references make this a tap on nothing in particular. Down is followed by up
    // within the same step, so no press stays open.
    _signalBus.Fire(app::InputDownSignal{app::MapObjectRef(), false});
    _signalBus.Fire(app::InputPreUpSignal{app::MapObjectRef()});
    _signalBus.Fire(app::InputUpSignal{app::MapObjectRef()});
}

// The first match takes the step, so the order of the checks is the priority: a dialogue showing
// together with a briefing is answered first, and the briefing waits for a later step.
bool GameplayBotBehaviour::AnswerWindows(ui::GameWindowManager& windows, platform::di::DiContainer* level) {
    if (windows.IsShowingWindow<story::ComicsBubbleWindow>()) {
        windows.GetWindow<story::ComicsBubbleWindow>().OnNextClick();
        return true;
    }
    // A level script's dialogue pauses the game until its last line: without
    // an answer the level would stand still until the time-out.
    for (ui::WindowManager* manager : {static_cast<ui::WindowManager*>(&windows), &_windowManager}) {
        if (!manager->IsShowingWindow<story::DialogueWindow>()) continue;
        manager->GetWindow<story::DialogueWindow>().OnNextClick();
        return true;
    }
    if (_windowManager.IsShowingWindow<ui::BonusBoosterWindow>()) {
        auto& advice = _windowManager.GetWindow<ui::BonusBoosterWindow>();
        if (CurrentFailCount() > 0) {
            advice.OnBotClick();
        } else {
            advice.OnCloseClick();
        }
        return true;
    }
    if (_windowManager.IsShowingWindow<ui::BriefingWindow>()) {
        // No play action fits a briefing in play: closing it returns to the
        // menu, whose step starts the level again.
        _windowManager.GetWindow<ui::BriefingWindow>().OnCloseClick();
        return true;
    }
    if (windows.IsShowingWindow<ui::FailWindow>()) {
        windows.GetWindow<ui::FailWindow>().OnBotPromoClick();
        return true;
    }
    if (windows.IsShowingWindow<story::TutorialWindow>()) {
        AnswerTutorial(windows, level);
        // True whatever AnswerTutorial managed to do, so the map is not tapped by TapMap while a
        // tutorial shows.
        return true;
    }
    _bonusManager.GetBonuses(_bonuses);
    // The first enabled bonus settles the result: if its slot refuses the click, later bonuses are
    // not tried and the step goes on to the map.
    for (meta::IBonus* bonus : _bonuses) {
        if (bonus->Settings().State != meta::BonusState::Enable) continue;
        // A running bonus's slot ignores taps: ending the step on that click
        // would keep the bot off the map until the bonus ran out, for ever for
        // one that the next map tap applies (the hammer). Only a click the
        // slot takes ends the step.
        return ClickBonusSlot(level, static_cast<int>(bonus->BalanceSettings().Type));
    }
    return false;
}

void GameplayBotBehaviour::TapMap(platform::di::DiContainer& level) {
    // Emptied before the lookup, so Candidates() does not show an earlier step's targets when the
    // level has no InteractableManager.
    _candidates.clear();
    auto* interactables = level.TryResolve<level::InteractableManager>();
    if (interactables == nullptr) return;
    for (level::IInteractableTarget* target : interactables->GetInteractableTargets()) {
        platform::engine::SceneObject* object = target->GetGameObject();
        if (object != nullptr && object->activeSelf()) _candidates.push_back(target);
    }
    // Filters edit the list in place and may empty it. A selector that returns nullptr means no
    // action this step.
    for (IBotObjectFilter* filter : _filters) filter->Filter(level, _candidates);
    if (level::IInteractableTarget* chosen = _selector.Select(level, _candidates)) _performer.PerformAction(level, *chosen);
}

void GameplayBotBehaviour::Step() {
    // The menu's speed carries into the level (nothing between resets it), so
    // it is taken to the level's speed as the player's 1 is; 0 is a pause.
    const float scale = platform::engine::Time::timeScale();
    // Compared with a tolerance because the scale is a float: 1.05 still counts as normal speed,
    // while 0 does not match the first test.
    if (std::abs(scale - 1.0f) < 0.1f || std::abs(scale - kBotMenuTimeScale) < 0.1f) {
        platform::engine::Time::SetTimeScale(kBotGameTimeScale);
    }
    // Looked up again on each step instead of being kept, so the step works with the level that
    // exists now.
    platform::di::DiContainer* level = _levelContainer.Find();
    // Without a level window manager AnswerWindows is skipped as a whole, its checks of the common
    // manager included, and the step goes straight to the map.
    if (ui::GameWindowManager* windows = _gameWindows.GetManager()) {
        if (AnswerWindows(*windows, level)) return;
    }
    if (level != nullptr) TapMap(*level);
}

}  // namespace devtools
