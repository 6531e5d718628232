/*
 * Builds the developer texts from live services each time a signal asks for them. Each Construct
 * stores its services, subscribes its Refresh trigger where that signal is declared, and calls
 * FollowDevMode, which sets visibility; Refresh then gathers the figures and hands one finished
 * string to Write. Triggers and the developer-mode subscription share the base's token list, so
 * they end together. The progress read-out gets no level analytics injected and searches the
 * loaded scenes for them instead.
 */
#include "ui/menu/overlays/DevReadouts.h"

#include "analytics/core/AnalyticsLevelContext.h"
#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "devtools/DevModeChangedSignal.h"
#include "devtools/devmode/DevModeManager.h"
#include "level/tasks/difficulty/DifficultyManager.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "level/tasks/timer/TimerSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"

#include <charconv>
#include <cstdio>

namespace ui {

namespace {

// Shortest text that reads back as the same float.
std::string RealText(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the string is cut at result.ptr. 2.5 gives "2.5",
    // where std::to_string would give "2.500000".
    return std::string(text, result.ptr);
}

// Whole minutes and the remaining seconds, "m:ss".
std::string MinutesText(int seconds) {
    char text[32];
    // The seconds are padded to two digits and the minutes do not roll over into hours: 125 gives
    // "2:05" and 3600 gives "60:00".
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

// Walks the scenes in index order and returns the first level context that a root object's
// container can resolve, or null. The result is borrowed from that container, so callers use it at
// once and do not keep it across a scene unload.
analytics::AnalyticsLevelContext* FindLevelContext() {
    using platform::engine::Scenes;
    for (int i = 0; i < Scenes::sceneCount(); ++i) {
        const platform::engine::Scene scene = Scenes::GetSceneAt(i);
        if (!scene.isLoaded()) continue;
        for (platform::engine::SceneObject* root : scene.GetRootGameObjects()) {
            auto* context = root->GetComponent<platform::di::SceneContext>();
            platform::di::DiContainer* container = context != nullptr ? context->Container() : nullptr;
            // A root without a scene context, or whose context has no container, is passed over
            // and the search goes on.
            if (container == nullptr) continue;
            if (auto* found = container->TryResolve<analytics::AnalyticsLevelContext>()) return found;
        }
    }
    return nullptr;
}

}  // namespace

void UIDevReadout::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_text", _text);
}

// Called from the end of each Construct's subscribing. The signal is only heard from now on, so
// the current flag is read directly as well; a null manager starts the read-out hidden until a
// signal switches it on.
void UIDevReadout::FollowDevMode(platform::signals::SignalBus& signalBus,
                                 const devtools::DevModeManager* devModeManager) {
    if (signalBus.IsDeclared<devtools::DevModeChangedSignal>()) {
        _subscriptions.push_back(signalBus.Subscribe<devtools::DevModeChangedSignal>(
            [this](const devtools::DevModeChangedSignal& signal) { gameObject().SetActive(signal.Flag); }));
    }
    gameObject().SetActive(devModeManager != nullptr && devModeManager->DevModeFlag);
}

void UIDevReadout::Write(std::string text) {
    // An unassigned label drops the text, so the Refresh methods need no check of their own.
    if (platform::ui::Text* label = _text.Get()) label->SetText(std::move(text));
}

void UIDevAssistDisplay::Construct(platform::signals::SignalBus& signalBus, devtools::DevModeManager* devModeManager,
                                   level::DifficultyManager* difficultyManager,
                                   level::LevelSettingsManager* levelSettingsManager) {
    _difficultyManager = difficultyManager;
    _levelSettingsManager = levelSettingsManager;
    if (signalBus.IsDeclared<level::TimeManagerInitializedSignal>()) {
        _subscriptions.push_back(
            signalBus.Subscribe<level::TimeManagerInitializedSignal>([this](const auto&) { Refresh(); }));
    }
    // No Refresh follows here, unlike in the menu read-out: the label waits for the timer signal.
    FollowDevMode(signalBus, devModeManager);
}

void UIDevAssistDisplay::Refresh() {
    // Level settings that are not initialized yet count like a missing service: the label keeps
    // its text.
    if (_difficultyManager == nullptr || _levelSettingsManager == nullptr || !_levelSettingsManager->IsInitialized()) {
        return;
    }
    const level::LevelSettings& settings = _levelSettingsManager->GetLevelSettings();
    // Has to precede the assist, GetSettings and boost reads below, which all go through the same
    // manager.
    _difficultyManager->EnsureDifficultySettingsInitialized(settings.Level);
    const int assist = _difficultyManager->GetTimeAssist(_levelSettingsManager->GetCurrentLevel());
    const int time =
        level::DifficultyManager::GetTimeWithAssist(settings.FullTime, _difficultyManager->GetTimeAssist(settings.Level));
    const int boosts =
        _difficultyManager->GetPreviousLevelBoostUsedCount(settings.Level, _difficultyManager->GetSettings().LevelRange);
    // Only the assisted time goes through MinutesText; the challenge time is a bare number. A
    // value of 90 would read "1:30" in the first and "90" in the second.
    Write("ASSIST: " + std::to_string(assist) + "/1\nASSIST_TIME: " + MinutesText(time) +
          "\nRESOURCE_ASSIST: " + std::to_string(_difficultyManager->GetResourceAssistLevel(settings)) +
          "\nCHALLENGE TIME: " + std::to_string(settings.ChallengeTime) + "\nDIFF BOOST USED: " +
          std::to_string(boosts) + "\n");
}

void UIDevMenuAssistDisplay::Construct(platform::signals::SignalBus& signalBus,
                                       devtools::DevModeManager* devModeManager,
                                       level::DifficultyManager* difficultyManager, save::ISaveManager* saveManager) {
    _difficultyManager = difficultyManager;
    _saveManager = saveManager;
    if (signalBus.IsDeclared<level::LevelSettingsUpdatedSignal>()) {
        _subscriptions.push_back(
            signalBus.Subscribe<level::LevelSettingsUpdatedSignal>([this](const auto&) { Refresh(); }));
    }
    FollowDevMode(signalBus, devModeManager);
    // Fills the label at once, so it does not depend on a settings update arriving after
    // injection.
    Refresh();
}

void UIDevMenuAssistDisplay::Refresh() {
    // The active storage is asked for on every refresh rather than kept, so a change of storage is
    // picked up by the next one.
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (_difficultyManager == nullptr || profile == nullptr) return;
    const bool used = _difficultyManager->GetPreviousLevelBoostUsed(profile->GetCurrentLevel(),
                                                                    _difficultyManager->GetSettings().LevelRange);
    Write(std::string("Boost used previously: ") + (used ? "True" : "False"));
}

void UIDevProgressDisplay::Construct(platform::signals::SignalBus& signalBus,
                                     devtools::DevModeManager* devModeManager, app::IGameStateSource* gameManager) {
    _gameManager = gameManager;
    if (signalBus.IsDeclared<app::GamePauseChangedSignal>()) {
        _subscriptions.push_back(signalBus.Subscribe<app::GamePauseChangedSignal>(
            [this](const app::GamePauseChangedSignal& signal) {
                // Only the start of a pause refreshes; on resume the label keeps the figures taken
                // at the pause.
                if (signal.Flag) Refresh();
            }));
    }
    FollowDevMode(signalBus, devModeManager);
}

void UIDevProgressDisplay::Refresh() {
    // A pause outside Gameplay leaves the last text in place.
    if (_gameManager == nullptr || _gameManager->GetCurrentState() != save::GameState::Gameplay) return;
    const analytics::AnalyticsLevelContext* context = FindLevelContext();
    if (context == nullptr) {
        // Clearing, rather than returning early as above, keeps figures from an earlier level off
        // the label when no loaded scene has level analytics.
        Write({});
        return;
    }
    Write("Level progress: " + std::to_string(context->GetCurrentSpentProgress()) +
          "%\tActions: " + std::to_string(context->GetTotalTaskCount()) +
          "\nSpent: " + RealText(context->GetResourceProgress()) + "/" + std::to_string(context->GetTotalResources()) +
          "\nBlocked: " + std::to_string(context->GetBlockedProgress()) + "/" +
          std::to_string(context->GetBlockedTotal()));
}

}  // namespace ui
