/*
 * Feeds the timer's remaining time to a text and a bar, and opens the pause window from the pause
 * button. Construct stores the collaborators, Initialize hooks the button and the signal bus, and
 * Dispose drops those hooks. Two sources write the shown time: signals set it at once in whatever
 * state the game is, while LateUpdate refreshes it each frame only during Gameplay. Both go
 * through _levelRestTime, which DecreaseTime then counts down from, so that countdown holds only
 * while LateUpdate is not overwriting it.
 */
#include "ui/hud/panels/GamePlayPausePanel.h"

#include "app/flow/GameManager.h"
#include "devtools/devmode/DevModeUIHandler.h"
#include "level/tasks/LevelSettings.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/timer/TimeManager.h"
#include "level/tasks/timer/TimerSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/level/PauseWindow.h"
#include "ui/windows/base/WindowSignals.h"

#include <algorithm>

namespace ui {

namespace {
// ShownTime returns a reference, so its fallback needs an object that outlives the call; a
// temporary would dangle.
const std::string kNoPauseText;
}

// Has to run before Initialize, which reads the bus and the settings manager. The pointers are
// borrowed and may be null; the methods test them before use.
void GamePlayPausePanel::Construct(platform::signals::SignalBus& signalBus, app::GameManager* gameManager,
                                   level::GoalManager* goalManager,
                                   GameWindowManager* gameWindowManager,
                                   level::TimeManager* timeManager, level::LevelSettingsManager* levelSettingsManager,
                                   devtools::DevModeUIHandler* devModeUIHandler) {
    _signalBus = &signalBus;
    _gameManager = gameManager;
    _goalManager = goalManager;
    _gameWindowManager = gameWindowManager;
    _timeManager = timeManager;
    _levelSettingsManager = levelSettingsManager;
    _devModeUIHandler = devModeUIHandler;
    // A button already assigned through the fields wins; otherwise the one on the panel's own
    // object is taken, and that may still be null.
    if (_pauseButton.Get() == nullptr) _pauseButton = gameObject().GetComponent<UIButton2022>();
}

void GamePlayPausePanel::Initialize() {
    if (UIProgressBar* bar = _timeProgressBar.Get()) bar->ResetState(1.0f);
    // Covers settings that were ready before this panel; the LevelSettingsInitializedSignal
    // handler below covers settings that arrive later.
    if (_levelSettingsManager != nullptr && _levelSettingsManager->IsInitialized()) HideTimeTextWithoutLimit();
    if (UIButton2022* button = _pauseButton.Get()) _pauseClick = button->onClick().Add([this] { OnPauseButtonClick(); });
    if (_signalBus == nullptr) return;
    platform::signals::SignalBus& bus = *_signalBus;
    // Drops the tokens of an earlier Initialize, so a second run does not leave two handlers for
    // each signal.
    _subscriptions.clear();
    // This signal is optional and is subscribed only where the bus declares it; the timer and
    // settings signals below are subscribed without that test.
    if (bus.IsDeclared<UIGamePauseButtonToggleSignal>()) {
        _subscriptions.push_back(bus.Subscribe<UIGamePauseButtonToggleSignal>([this](const UIGamePauseButtonToggleSignal& s) {
            if (UIButton2022* button = _pauseButton.Get()) {
                if (auto* toolkit = button->ToolkitButton()) toolkit->SetInteractable(s.Enabled);
            }
        }));
    }
    // Caching the value as well as showing it gives DecreaseTime a correct starting point even
    // when no Gameplay frame has run yet. The lambda holds only the panel pointer, so each handler
    // can keep its own copy.
    const auto showRest = [this] {
        _levelRestTime = _timeManager != nullptr ? _timeManager->GetRestTime() : 0;
        SetTime(_levelRestTime);
    };
    _subscriptions.push_back(bus.Subscribe<level::TimeManagerInitializedSignal>(
        [showRest](const level::TimeManagerInitializedSignal&) { showRest(); }));
    _subscriptions.push_back(bus.Subscribe<level::AdditionalTimeAddedSignal>(
        [showRest](const level::AdditionalTimeAddedSignal&) { showRest(); }));
    _subscriptions.push_back(bus.Subscribe<level::LevelSettingsInitializedSignal>(
        [this](const level::LevelSettingsInitializedSignal&) { HideTimeTextWithoutLimit(); }));
    _subscriptions.push_back(bus.Subscribe<level::ThirtySecondTimeoutSignal>([this](const level::ThirtySecondTimeoutSignal&) {
        if (UIProgressBar* bar = _timeProgressBar.Get()) bar->SetForegroundSprite(UIProgressBarSpriteType::LowTime);
    }));
    _subscriptions.push_back(
        bus.Subscribe<level::ThirtySecondTimeRestoreSignal>([this](const level::ThirtySecondTimeRestoreSignal&) {
            if (UIProgressBar* bar = _timeProgressBar.Get()) bar->SetForegroundSprite(UIProgressBarSpriteType::Default);
        }));
}

// The callbacks capture this, so they must be released before the panel goes away. OnDestroy calls
// this too; a second run finds nothing left to release.
void GamePlayPausePanel::Dispose() {
    _pauseClick = {};
    _subscriptions.clear();
}

// Only the first FullTime entry decides: 5000 keeps the text, 5001 hides it, and an empty list
// leaves it as it is. Hiding the text also stops the refresh in LateUpdate, which needs both text
// and bar active, so the bar keeps the full value from Initialize unless something else sets it.
void GamePlayPausePanel::HideTimeTextWithoutLimit() {
    if (_levelSettingsManager == nullptr || !_levelSettingsManager->IsInitialized()) return;
    const auto& fullTime = _levelSettingsManager->GetLevelSettings().FullTime;
    if (fullTime.empty() || fullTime.front() <= kNoLimitTime) return;
    if (platform::ui::Text* text = _timeText.Get()) text->gameObject().SetActive(false);
}

void GamePlayPausePanel::LateUpdate() {
    const UIProgressBar* bar = _timeProgressBar.Get();
    const platform::ui::Text* text = _timeText.Get();
    if (bar == nullptr || text == nullptr || !bar->gameObject().activeInHierarchy() ||
        !text->gameObject().activeInHierarchy()) {
        return;
    }
    if (_gameManager == nullptr || _gameManager->GetCurrentState() != save::GameState::Gameplay) return;
    UpdateTime();
}

void GamePlayPausePanel::UpdateTime() {
    if (_timeManager == nullptr) return;
    // The timer reports the elapsed share while the bar shows what is left: progress 0.25 gives a
    // fill of 0.75.
    if (UIProgressBar* bar = _timeProgressBar.Get()) bar->SetProgress(1.0f - _timeManager->GetProgress());
    _levelRestTime = _timeManager->GetRestTime();
    SetTime(_levelRestTime);
}

// Minutes are not folded into hours: 125 gives "2:05" and 3600 gives "60:00". Expects 0 or more,
// since a negative remainder would put its minus sign after the padding zero.
std::string GamePlayPausePanel::TimeText(int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return std::to_string(minutes) + ":" + (rest <= 9 ? "0" : "") + std::to_string(rest);
}

void GamePlayPausePanel::SetTime(int seconds) {
    if (platform::ui::Text* text = _timeText.Get()) text->SetText(TimeText(seconds));
}

// Works on the cached _levelRestTime and leaves the timer itself untouched. With 30 left of a full
// time of 120, taking 6 shows "0:24" and a fill of 0.2; taking 40 instead stops at "0:00".
void GamePlayPausePanel::DecreaseTime(int seconds) {
    _levelRestTime = std::max(0, _levelRestTime - seconds);
    SetTime(_levelRestTime);
    const float fullTime = _timeManager != nullptr ? _timeManager->GetFullTime() : 0.0f;
    // A level without a full time has nothing left to show: an empty bar, not NaN.
    const float fill = fullTime > 0.0f ? static_cast<float>(_levelRestTime) / fullTime : 0.0f;
    if (UIProgressBar* bar = _timeProgressBar.Get()) bar->SetProgress(fill);
}

// The button is switched at once and does not wait for the fade, so it takes no further clicks
// while the group is still fading out.
void GamePlayPausePanel::ToggleHidingCanvasGroup(bool visible) {
    if (UIButton2022* button = _pauseButton.Get()) {
        if (auto* toolkit = button->ToolkitButton()) toolkit->SetInteractable(visible);
    }
    platform::ui::CanvasGroup* group = _hidingCanvasGroup.Get();
    if (group == nullptr) return;
    // Finishes a fade that is still running, so two fades do not drive the same alpha. A reversal
    // halfway therefore jumps to the old end value and fades back from there.
    platform::tween::Complete(*group, false);
    platform::tween::Tween::Sequence().SetTarget(*group).Append(
        platform::tween::DOFade(*group, visible ? 1.0f : 0.0f, kHidingFadeDuration));
}

// Opens the pause window only before or during gameplay, and only while at least one goal is
// incomplete. Once all goals are met, or with no goal manager or no goals, the click does nothing.
void GamePlayPausePanel::OnPauseButtonClick() {
    if (_gameManager == nullptr) return;
    const save::GameState state = _gameManager->GetCurrentState();
    if (state != save::GameState::PreGameplay && state != save::GameState::Gameplay) return;
    bool anyOpen = false;
    if (_goalManager != nullptr) {
        for (level::IGoal* goal : _goalManager->GetCurrentGoals()) anyOpen = anyOpen || !goal->IsComplete();
    }
    // These tests come before the fade, so a refused click leaves the button and the group as they
    // were.
    if (!anyOpen || _gameWindowManager == nullptr || _gameWindowManager->IsShowingWindow<PauseWindow>()) return;
    ToggleHidingCanvasGroup(false);
    _gameWindowManager->Show<PauseWindow>();
    // The pause window is never left over an interface the developer hid.
    if (_devModeUIHandler != nullptr) _devModeUIHandler->ShowUI();
}

platform::engine::Vector3 GamePlayPausePanel::TimeBarPosition() const {
    const UIProgressBar* bar = _timeProgressBar.Get();
    return bar != nullptr ? bar->GetProgressPosition() : transform().position();
}

const std::string& GamePlayPausePanel::ShownTime() const {
    const platform::ui::Text* text = _timeText.Get();
    return text != nullptr ? text->text() : kNoPauseText;
}

// Reads the text object's own active flag, so it stays true under an inactive parent; LateUpdate
// tests the whole hierarchy instead.
bool GamePlayPausePanel::IsTimeTextShown() const {
    const platform::ui::Text* text = _timeText.Get();
    return text != nullptr && text->gameObject().activeSelf();
}

void GamePlayPausePanel::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_pauseButton", _pauseButton);
    fields.Field("_timeProgressBar", _timeProgressBar);
    fields.Field("_timeText", _timeText);
    fields.Field("_hidingCanvasGroup", _hidingCanvasGroup);
}

}  // namespace ui
