#pragma once
// Loads the level scene. From construction it keeps the position of the
// last SetupAttentionSpotSignal (Dispose unsubscribes, IsReady unchanged).
// Start picks the level number by the profile's level type (a negative one
// is asserted and becomes 0), sets the hint-tutorial flag of the level,
// shows LoadingLevelWindow (Challenge for a random level), clears the
// skip-comics flag, switches to "{strike_|halloween_event_}level_<n><group>"
// (ready when the switch completes, whatever its result) and moves the
// camera to (0, 0). Tick, on the first frame the scene manager is idle, sets
// the game pause and changes to BoosterApplying with (level, attention
// point). A load that failed (the switch reported it, the level's data
// announced LevelLoadFailedSignal while loading, or the scene loaded in its
// place has no SceneContext, so nothing would build the level: its objects
// are switched off before they wake) goes to Menu
// instead, with an error line per failure announced. Without a scene
// manager nothing is switched and the first tick moves on. Nothing here
// counts time: a load begun in the background finishes when frames run again.
// With a profiler, the load is timed as the profile "LevelLoading" (the
// whole load, the loading window, the scene switch, and the wait from the
// loaded scene to BoosterApplying, whose start finishes the profile).

#include "app/flow/GameStateEntity.h"
#include "app/cameras/CameraManager.h"
#include "app/pause/GamePauseManager.h"
#include "app/scenes/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/signals/SubscriptionToken.h"
#include "save/enums/ELevelType.h"
#include "core/enums/GameLevelGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace devtools {
class ProfilerManager;
}

namespace app {

class GameManager;

class LevelLoadingState : public GameStateEntity {
public:
    struct Settings {};
    class Factory : public platform::di::PlaceholderFactory<LevelLoadingState> {};

    using Inject = platform::di::Inject<save::ISaveManager&, SceneManager*, GameManager&, GamePauseManager&,
                                        ui::WindowManager&, CameraManager*, platform::signals::SignalBus&,
                                        devtools::ProfilerManager*>;
    LevelLoadingState(save::ISaveManager& saveManager, SceneManager* sceneManager, GameManager& gameManager,
                      GamePauseManager& pauseManager, ui::WindowManager& windowManager, CameraManager* cameraManager,
                      platform::signals::SignalBus& signalBus, devtools::ProfilerManager* profilerManager = nullptr);

    // The profile of a level's load and its zones.
    static constexpr const char* kProfile = "LevelLoading";
    static constexpr const char* kWindowZone = "LoadingLevelWindow";
    static constexpr const char* kSwitchZone = "SwitchScene";
    static constexpr const char* kWaitZone = "WaitBoosterApplying";
    ~LevelLoadingState() override;

    void Start(const GameStateArgs& args) override;
    void Tick() override;
    void Dispose() override;

    int GetLevel() const { return _level; }
    platform::engine::Vector2 GetAttentionPoint() const { return _attentionPoint; }

    // "level_12", "level_12C", "strike_level_3B", "halloween_event_level_7".
    static std::string LevelSceneName(save::ELevelType levelType, int level, core::GameLevelGroup group);

private:
    void OnSceneActivating(const platform::engine::Scene& scene);

    save::ISaveManager& _saveManager;
    SceneManager* _sceneManager;
    GameManager& _gameManager;
    GamePauseManager& _pauseManager;
    ui::WindowManager& _windowManager;
    CameraManager* _cameraManager;
    platform::signals::SignalBus& _signalBus;
    devtools::ProfilerManager* _profilerManager;
    int _level = 0;
    platform::engine::Vector2 _attentionPoint{0, 0};
    platform::signals::SubscriptionToken _attentionSpotToken;
    platform::signals::SubscriptionToken _loadFailedToken;
    platform::engine::CallbackToken _sceneActivatingToken;
    bool _loadFailed = false;
    std::vector<std::string> _failures;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace app
