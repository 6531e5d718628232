/*
 * Fills the leave-level window each time it begins to show and carries out the player's answer.
 * The goals come from the goal manager, their hidden flags from the level settings under the same
 * index, and their icons from the locator through a callback. Initialize subscribes the buttons,
 * and Dispose drops those subscriptions and stops the spinner. Apart from the two managers taken
 * by reference, the collaborators may be null, and the part that needs them is then skipped.
 */
#include "ui/windows/level/ExitWindow.h"

#include "ui/windows/level/EventResultBubble.h"

#include "app/config/IniFile.h"
#include "app/flow/GameManager.h"
#include "level/tasks/LevelSettings.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/level/PauseWindow.h"
#include "ui/windows/base/RefActive.h"

#include <string>

namespace ui {

namespace {

// A goal definition is ini text without a section header, so one is put in front to make its keys
// reachable by section. A definition without the key counts as visible.
bool IsHiddenGoal(const std::string& definition) {
    app::IniFile ini;
    ini.LoadText("[tmp]\n" + definition);
    const app::IniSection& section = ini["tmp"];
    return section.ContainsKey("hidden") && section["hidden"].ToBool(false);
}

}  // namespace

// Describes one element of the slot list that ExitWindow::DescribeFields passes to the visitor.
void DescribeFields(platform::engine::FieldVisitor& fields, ExitWindow::GoalSlotSettings& slot) {
    fields.Field("Slot", slot.Slot);
    fields.Field("Icon", slot.Icon);
    fields.Field("Count", slot.Count);
    fields.Field("CompleteIcon", slot.CompleteIcon);
}

void ExitWindow::Construct(GameWindowManager& gameWindowManager, app::GameManager& gameManager,
                           level::GoalManager* goalManager, level::LevelSettingsManager* levelSettingsManager,
                           IUIIconLocator* uiIconLocator) {
    _gameWindowManager = &gameWindowManager;
    _gameManager = &gameManager;
    _goalManager = goalManager;
    _levelSettingsManager = levelSettingsManager;
    _uiIconLocator = uiIconLocator;
    gameWindowManager.RegisterWindow(*this);
}

void ExitWindow::Initialize() {
    BaseWindow::Initialize();
    if (UIButton2022* yes = _yesButton.Get()) _clicks.push_back(yes->onClick().Add([this] { OnYesClick(); }));
    if (UIButton2022* no = _noButton.Get()) _clicks.push_back(no->onClick().Add([this] { OnNoClick(); }));
}

void ExitWindow::Dispose() {
    BaseWindow::Dispose();
    _clicks.clear();
    // The spinner's sequence loops without end, so it has to be killed here; it would not finish
    // by itself.
    if (_loadingBarSequence.IsActive()) _loadingBarSequence.Kill();
}

void ExitWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    const save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // Without a save manager or an active profile the level type falls back to Current.
    _levelType = profile != nullptr ? profile->GetTypeLevel() : save::ELevelType::Current;
    // Lives are always counted until the lives manager lands: leaving costs one.
    SetActive(_simpleDescription, true);
    SetActive(_infinityDescription, false);
    SetGoals();
    if (EventResultBubble* bubble = _eventResultBubble.Get()) bubble->Hide();
}

void ExitWindow::OnHideBegin() {
    BaseWindow::OnHideBegin();
    if (EventResultBubble* bubble = _eventResultBubble.Get()) bubble->Hide();
}

// Runs from start to end within one call; only the icons may arrive after the loading state has
// been switched off again.
void ExitWindow::SetGoals() {
    SetLoading(true);
    // All slots are cleared first, so a level with fewer goals leaves none standing from an
    // earlier show.
    for (const GoalSlotSettings& slot : _goalSlotSettings) SetActive(slot.Slot, false);
    if (_goalManager != nullptr) {
        const std::vector<std::string>* definitions =
            _levelSettingsManager != nullptr ? &_levelSettingsManager->GetLevelSettings().GoalDefinitions : nullptr;
        const std::vector<level::IGoal*>& goals = _goalManager->GetAllGoals();
        std::size_t used = 0;
        for (std::size_t index = 0; index < goals.size(); ++index) {
            // The limit is on the goal's index, not on the slots used. With three slots and goal 1
            // hidden, goals 0 and 2 take the first two slots, goal 3 ends the walk and the third
            // slot stays off.
            if (index >= _goalSlotSettings.size()) break;
            // Goals and definitions are paired by position. A goal beyond the end of the
            // definitions, or any goal when there are no level settings, is shown.
            if (definitions != nullptr && index < definitions->size() && IsHiddenGoal((*definitions)[index])) continue;
            if (used >= _goalSlotSettings.size()) break;
            const GoalSlotSettings& slot = _goalSlotSettings[used++];
            level::IGoal& goal = *goals[index];
            SetActive(slot.Slot, true);
            SetActive(slot.CompleteIcon, goal.IsComplete());
            if (platform::ui::Text* count = slot.Count.Get()) {
                const int total = goal.GetTotalCount();
                // Shows the total less the current count, then the total: a total of 20 and a
                // current count of 5 read "15/20".
                count->SetText(std::to_string(total - goal.GetCurrentCount()) + "/" + std::to_string(total));
            }
            if (_uiIconLocator != nullptr && slot.Icon.Get() != nullptr) {
                // The callback takes its own copy of the reference, since it may run after this
                // loop is over, and checks again on arrival that the image still exists.
                platform::engine::ObjectRef<platform::ui::Image> icon = slot.Icon;
                _uiIconLocator->GetGoalIconAsync(goal, [icon](const std::string& sprite) {
                    if (platform::ui::Image* image = icon.Get()) image->SetSprite(sprite);
                });
            }
        }
    }
    SetLoading(false);
}

// Shows either the spinner or the goals, never both. Without a spinner only the goals are
// switched.
void ExitWindow::SetLoading(bool loading) {
    // Ends the previous loop first, so two sequences never turn the same spinner.
    if (_loadingBarSequence.IsActive()) _loadingBarSequence.Kill();
    platform::engine::SceneObject* spinner = _loadingTransform.Get();
    if (spinner != nullptr) {
        if (loading) {
            _loadingBarSequence = platform::tween::Tween::Sequence();
            _loadingBarSequence.SetTarget(spinner);
            // One full turn at even speed in 1.5 seconds; it ends at the angle it began with, so
            // the repeats join without a jump. FastBeyond360 is needed because the shortest way to
            // -360 degrees would be no turn at all.
            _loadingBarSequence.Append(platform::tween::DOLocalRotate(spinner->transform(), {0, 0, -360}, 1.5f,
                                                                      platform::tween::RotateMode::FastBeyond360)
                                           .SetEase(platform::tween::Ease::Linear));
            _loadingBarSequence.SetLoops(-1);
        } else {
            // The killed sequence leaves the spinner at whatever angle it had reached, so it is
            // set upright for the next start.
            spinner->transform().SetLocalEulerAngles({0, 0, 0});
        }
        spinner->SetActive(loading);
    }
    SetActive(_goalsTransform, !loading);
}

// When there is progress to lose, the first press only brings up the bubble, and the second finds
// it showing and leaves. Each show and hide of the window resets the bubble, so reopening the
// window warns again. Without a bubble the first press leaves.
void ExitWindow::OnYesClick() {
    // First the warning that leaving loses the level's live-event progress.
    if (EventResultBubble* bubble = _eventResultBubble.Get(); bubble != nullptr && !bubble->IsShowing() &&
                                                              bubble->IsReadyToShow()) {
        bubble->Show(true);
        return;
    }
    if (_gameWindowManager != nullptr) {
        _gameWindowManager->Hide(*this);
        // The pause window is asked for first, so the exit also works when this window was opened
        // without it.
        if (_gameWindowManager->IsShowingWindow<PauseWindow>()) _gameWindowManager->Hide<PauseWindow>();
    }
    // The state change comes last, after the windows have been told to hide.
    if (_gameManager != nullptr) _gameManager->ChangeState(save::GameState::Menu);
}

// An empty list is invalid, and one slot with a missing reference makes the whole list invalid.
bool ExitWindow::IsGoalSlotSettingsValid() const {
    if (_goalSlotSettings.empty()) return false;
    for (const GoalSlotSettings& slot : _goalSlotSettings) {
        if (!slot.IsValid()) return false;
    }
    return true;
}

void ExitWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_yesButton", _yesButton);
    fields.Field("_noButton", _noButton);
    fields.Field("_goalsTransform", _goalsTransform);
    fields.Field("_loadingTransform", _loadingTransform);
    fields.Field("_simpleDescription", _simpleDescription);
    fields.Field("_infinityDescription", _infinityDescription);
    fields.Field("_eventResultBubble", _eventResultBubble);
    fields.Field("_goalSlotSettings", _goalSlotSettings);
}

}  // namespace ui
