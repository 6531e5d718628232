/*
 * Loads the scene of the level the profile points to and decides whether it may open. Faults can
 * arrive from three places: the failure signal, the check of the activating scene and the result
 * of the switch. Each just sets a flag and adds a reason; Tick acts on them once the scene manager
 * is idle, going either to the menu or to BoosterApplying. The listeners are set up in the
 * constructor, so they already hear what happens while Start runs, and Dispose drops them.
 */
#include "app/states/LevelLoadingState.h"

#include "app/cameras/CameraManager.h"
#include "app/flow/GameManager.h"
#include "app/pause/GamePauseManager.h"
#include "app/flow/GameSignals.h"
#include "app/scenes/ContentFileName.h"
#include "app/scenes/SceneManager.h"
#include "app/states/LevelLoadFailedSignal.h"
#include "core/logging/LogSystem.h"
#include "devtools/diagnostics/ProfilerManager.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/level/LoadingLevelWindow.h"

#include <algorithm>

namespace app {

LevelLoadingState::LevelLoadingState(save::ISaveManager& saveManager, SceneManager* sceneManager,
                                     GameManager& gameManager, GamePauseManager& pauseManager,
                                     ui::WindowManager& windowManager, CameraManager* cameraManager,
                                     platform::signals::SignalBus& signalBus, devtools::ProfilerManager* profilerManager)
    : _saveManager(saveManager), _sceneManager(sceneManager), _gameManager(gameManager), _pauseManager(pauseManager),
      _windowManager(windowManager), _cameraManager(cameraManager), _signalBus(signalBus),
      _profilerManager(profilerManager) {
    // Each signal overwrites the point, so the last position heard before Tick leaves is the one
    // the circle wipe is centred on.
    _attentionSpotToken = _signalBus.Subscribe<SetupAttentionSpotSignalPtr>(
        [this](const SetupAttentionSpotSignalPtr& signal) { _attentionPoint = signal->Position; });
    _loadFailedToken = _signalBus.Subscribe<LevelLoadFailedSignal>([this](const LevelLoadFailedSignal& signal) {
        // Noted but not acted on here: a state change at this moment could fall in the middle of
        // the scene switch. Tick makes it later.
        _loadFailed = true;
        _failures.push_back(signal.Reason);
    });
    _sceneActivatingToken = platform::engine::Scenes::sceneActivating().Add(
        [this](platform::engine::Scene scene) { OnSceneActivating(scene); });
}

void LevelLoadingState::OnSceneActivating(const platform::engine::Scene& scene) {
    // Only the scene that replaces the others is the level; sub-scenes come beside it.
    if (scene.handle() != platform::engine::Scenes::GetActiveScene().handle()) return;
    const std::vector<platform::engine::SceneObject*> roots = scene.GetRootGameObjects();
    for (platform::engine::SceneObject* root : roots) {
        // One context under any root is enough, and the scene is then left untouched.
        if (!root->GetComponentsInChildren<platform::di::SceneContext>(true).empty()) return;
    }
    // The level's services and checks come from its scene context: without
    // one it would open unbuilt and wait for ever. Its objects, never given
    // their services, are switched off before they wake.
    for (platform::engine::SceneObject* root : roots) root->SetActive(false);
    // The reason names the content file where the path gives one, otherwise the scene's own name.
    const std::string file = ContentFileName(scene.path());
    _loadFailed = true;
    _failures.push_back((file.empty() ? scene.name() : file) +
                        ": the level scene has no SceneContext, so nothing builds the level");
}

LevelLoadingState::~LevelLoadingState() { *_alive = false; }

// Builds prefix, number and group letter. A Strike5 level 12 in group A is "strike_level_12"; a
// Halloween level 7 in the group with value 1 is "halloween_event_level_7B". Group A adds no
// letter, and the remaining level types have no prefix.
std::string LevelLoadingState::LevelSceneName(save::ELevelType levelType, int level, core::GameLevelGroup group) {
    std::string name;
    if (levelType == save::ELevelType::Strike5) name = "strike_";
    if (levelType == save::ELevelType::Halloween) name = "halloween_event_";
    name += "level_" + std::to_string(level);
    if (group != core::GameLevelGroup::A) name += static_cast<char>('A' + static_cast<int>(group));
    return name;
}

void LevelLoadingState::Start(const GameStateArgs&) {
    core::LogSystem::Debug("[LevelLoading] LevelLoading state start");
    if (_profilerManager != nullptr) _profilerManager->CreateNewProfiler(kProfile, true);
    save::ISaveStorage& profile = *_saveManager.GetActiveStorage();
    const save::ELevelType levelType = profile.GetTypeLevel();
    switch (levelType) {
        case save::ELevelType::Current: _level = profile.GetCurrentLevel(); break;
        // At current level 0 this gives -1, which the check below catches and replaces with 0.
        case save::ELevelType::Previous: _level = profile.GetCurrentLevel() - 1; break;
        case save::ELevelType::Random: _level = profile.GetRandomLevel(); break;
        case save::ELevelType::Strike5: _level = profile.GetStrikeLevel(); break;
        case save::ELevelType::Halloween: _level = profile.GetHalloweenLevel(); break;
    }
    if (_level < 0) {
        core::LogSystem::Assert("Scene number below zero, fix random selector.");
        _level = 0;
    }
    const auto& hintLevels = _gameManager.GetGameSettings().HintTutorialLevels;
    const bool hintLevel = std::find(hintLevels.begin(), hintLevels.end(), _level) != hintLevels.end();
    // Written on each load, true or false, so the flag of an earlier level does not carry over. It
    // takes both the profile's hint setting and a level from the configured list.
    profile.SetIsCurrentLevelWithHintTutorial(profile.GetIsHintTutorial() && hintLevel);

    ui::LoadingLevelWindow::WindowParams params;
    params.WindowType = levelType == save::ELevelType::Random ? ui::LoadingLevelWindow::EWindowType::Challenge
                                                              : ui::LoadingLevelWindow::EWindowType::Simple;
    if (_profilerManager != nullptr) _profilerManager->Enter(kProfile, kWindowZone, false);
    _windowManager.Show<ui::LoadingLevelWindow>({params});
    if (_profilerManager != nullptr) _profilerManager->Exit(kProfile, kWindowZone);
    profile.SetSkipComics(false);

    if (_sceneManager != nullptr && _sceneManager->IsInitialized()) {
        // The callback captures this, and the switch may end after the state is destroyed. The
        // state holds the one shared pointer, so the weak one expires with it and the callback
        // then leaves every member alone.
        std::weak_ptr<bool> alive = _alive;
        if (_profilerManager != nullptr) _profilerManager->Enter(kProfile, kSwitchZone, false);
        _sceneManager->SwitchScene(LevelSceneName(levelType, _level, profile.GetLevelGroup()),
                                   [this, alive](bool success) {
                                       if (alive.expired()) return;
                                       if (_profilerManager != nullptr) {
                                           _profilerManager->Exit(kProfile, kSwitchZone);
                                           // This zone stays open on purpose when the level loads
                                           // well: BoosterApplyingState closes it, so it measures
                                           // the time from the end of the switch to the opening of
                                           // the level.
                                           _profilerManager->Enter(kProfile, kWaitZone, false);
                                       }
                                       // Ready means the switch has ended, not that it succeeded;
                                       // a failure is carried separately by _loadFailed.
                                       _isReady = true;
                                       if (!success) {
                                           _loadFailed = true;
                                           _failures.push_back("the level scene did not load");
                                       }
                                   });
    }
    if (_cameraManager != nullptr) _cameraManager->SetCameraPosition(platform::engine::Vector2{0, 0});
}

void LevelLoadingState::Tick() {
    // Good and failed loads both wait here for the scene manager, so neither state change overlaps
    // a running switch. A null manager does not hold the tick back.
    if (_sceneManager != nullptr && !_sceneManager->IsReady()) return;
    if (_loadFailed) {
        // The menu scene already stands in for a scene that failed to load.
        // Every fault heard is its own line.
        for (const std::string& failure : _failures) {
            core::LogSystem::Error("[LevelLoading] Level " + std::to_string(_level) + " failed to load: " + failure);
        }
        _gameManager.ChangeState(save::GameState::Menu);
        return;
    }
    core::LogSystem::Debug("[LevelLoading] LevelLoading scene loaded");
    // Reached just when no fault was noted, so a failed load returns to the menu without this
    // pause being set.
    _pauseManager.SetGamePaused(true);
    // The order and types form a contract with BoosterApplyingState::Start, which casts argument 0
    // to int and argument 1 to Vector2 and throws on a mismatch.
    _gameManager.ChangeState(save::GameState::BoosterApplying, {_level, _attentionPoint});
}

// The three handlers capture this, so they must be gone before the state is freed.
void LevelLoadingState::Dispose() {
    _attentionSpotToken.Reset();
    _loadFailedToken.Reset();
    _sceneActivatingToken.Reset();
}

}  // namespace app
