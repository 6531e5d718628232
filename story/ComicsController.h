#pragma once
// The intro comics of the "intro" scene: an orthographic camera moves from
// node to node (zooming and rotating on the way) while timed actions fade
// panels, play sounds, shake the camera or pause the music; a skip button
// leaves at any time.
//
// Protocol: the scene's container injects it (Construct), Initialize puts
// everything at rest (button unusable and transparent, camera at rest,
// fader opaque black, the nodes' visible panels made transparent, music
// stopped); the comics state calls StartComics once the scene has loaded.
// The camera routine then plays the nodes (settings without a node are logged
// and end at once, as a skip would) and ends by ChangeState: the very
// first run (the profile's first-event flag not yet set) leads into the
// first level (LevelLoading, reported to analytics), every later one to the
// menu. The skip button is usable from the end of the fade-in until the
// last node has played. Dispose (also on destroy) stops the routine.

#include "core/text/EnumInfo.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "save/enums/GameState.h"

#include <functional>
#include <string>
#include <vector>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace app {
class AsyncManager;
class GameManager;
}  // namespace app
namespace core {
class LogSystem;
}
namespace fx {
class AudioManager;
}
namespace platform::audio {
class AudioSource;
}
namespace platform::engine {
class Camera;
class SpriteRenderer;
}  // namespace platform::engine
namespace platform::ui {
class CanvasGroup;
}
namespace save {
class ISaveManager;
}
namespace ui {
class UIButton2022;
}

namespace story {

class ComicsController : public platform::engine::Behaviour,
                         public platform::di::IInitializable,
                         public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    static constexpr float ZOOM_MIN = 1;
    static constexpr float ZOOM_MAX = 19;

    enum class CameraNodeActionType {
        None = 0,
        CameraZoom = 1,
        CameraRotate = 2,
        AudioPlay = 3,
        GameObjectActivate = 4,
        CameraShake = 5,
        BackgroundMusicPause = 6,
        BacgroundMusicResume = 7,
    };

    struct CameraNodeAction {
        CameraNodeActionType ActionType = CameraNodeActionType::None;
        bool IsAsync = false;
        float AZoomValue = 5;
        float AZoomSeconds = 2;
        float ARotateValue = 0;
        float ARotateSeconds = 0;
        std::string AAudioClip;
        float AAudioDelaySeconds = 0;
        platform::engine::ObjectRef<platform::engine::SceneObject> AGameObjectActivateTarget;
        bool AGameObjectActivateIsVisible = false;
        float AGameObjectActivateFadeSeconds = 1;
        float ACameraShakeSeconds = 1;

        bool IsComplete() const { return _isComplete; }
        void PrepareAction(platform::engine::Camera* camera);
        void PerformAction(ComicsController& controller, std::function<void()> onComplete);

    private:
        void Complete(const std::function<void()>& onComplete);
        bool _isComplete = false;
    };

    struct CameraNode {
        bool DrawGizmos = true;
        platform::engine::Color GizmoColor{1, 0, 0, 1};
        platform::engine::Vector3 Position{0, 0, -10000};
        float MoveSeconds = 2;
        bool IsZoom = false;
        float ZoomValue = 5;
        float ZoomSeconds = 2;
        bool IsRotate = false;
        float RotateValue = 0;
        float RotateSeconds = 0;
        bool IsWait = true;
        float WaitSeconds = 2;
        bool IsMoveSound = false;
        std::string MoveSoundAudioClip;
        float MoveSoundStartDelaySeconds = 0;
        std::vector<CameraNodeAction> StartActions;
        std::vector<CameraNodeAction> EndActions;
    };

    struct ComicsSettings {
        bool DrawGizmos = false;
        bool DrawGizmoLine = false;
        std::vector<CameraNode> CameraNodes;
        bool IsBackgroundMusicEnabled = false;
        platform::engine::ObjectRef<platform::audio::AudioSource> BackgroundMusic;
        float BackgroundMusicStartDelaySeconds = 0;
        bool IsValid() const { return !CameraNodes.empty(); }
    };

    // 20 - clamp(v, 1, 19): 1 is the widest view (size 19), 19 the closest.
    static float SizeForZoom(float zoomValue);
    static bool IsComicsSettingsValid(const ComicsSettings& settings) { return settings.IsValid(); }

    void Construct(core::LogSystem* logSystem, app::AsyncManager& asyncManager, app::GameManager* gameManager,
                   fx::AudioManager* audioManager, save::ISaveManager* saveManager,
                   analytics::IGameAnalyticsGroup* gameAnalyticsGroup);
    void Initialize() override;
    void Dispose() override;

    virtual void StartComics();
    void OnSkipClick();
    void ChangeState();

    ComicsSettings& Settings() { return _comicsSettings; }
    bool IsSkipUsable() const { return _skipUsable; }
    // The state change, GameManager's by default (a seam for the scene's tests).
    std::function<void(save::GameState)> changeStateTo;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    friend struct CameraNodeAction;
    platform::routines::Routine CameraRoutine();
    platform::routines::Routine PerformActions(std::vector<CameraNodeAction>& actions);
    void SetSkipUsable(bool usable);
    void ResetCamera();
    void PlayClip(const std::string& clip, float delaySeconds);
    platform::engine::Camera* CameraOrNull() const { return _camera.Get(); }

    platform::engine::ObjectRef<platform::engine::Camera> _camera;
    platform::engine::ObjectRef<ui::UIButton2022> _skipButton;
    platform::engine::ObjectRef<platform::engine::SpriteRenderer> _fader;
    ComicsSettings _comicsSettings;
    core::LogSystem* _logSystem = nullptr;
    app::AsyncManager* _asyncManager = nullptr;
    app::GameManager* _gameManager = nullptr;
    fx::AudioManager* _audioManager = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    analytics::IGameAnalyticsGroup* _gameAnalyticsGroup = nullptr;
    bool _isInitialized = false;
    bool _skipUsable = false;
    platform::ui::CanvasGroup* _skipButtonCG = nullptr;
    platform::routines::RoutineHandle _cameraRoutine;
    platform::engine::CallbackToken _skipClick;
};

}  // namespace story

CORE_ENUM_MEMBERS(story::ComicsController::CameraNodeActionType, None, CameraZoom, CameraRotate, AudioPlay,
                  GameObjectActivate, CameraShake, BackgroundMusicPause, BacgroundMusicResume)
