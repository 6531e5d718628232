#pragma once
// The worker's face to the rest of the game: the scene component on the
// worker's root object that answers IWorker (tasks, homes, bonuses, the
// registry) and IAIFacade (AI steps), and holds the home, the skins and the
// speed multipliers.
//
// Protocol: the worker's container (WorkerInstaller) binds it and calls
// Construct; the worker factory then calls SetWorkerIndex; the home gives the
// skins (UpdateWorkerSkins, SetSkin) and takes the worker in (WorkerEnter).
// The playing and comics handlers of the worker make themselves known to it
// when they are made. Dispose (the container's) destroys the worker's object.

#include "app/input/IInputProvider.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/PlayableAudioRef.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "save/ISaveManager.h"
#include "level/workers/worker/IAIFacade.h"
#include "level/workers/worker/IWorker.h"
#include "level/tasks/tasks/WeakTarget.h"
#include "level/tasks/settings/ObjectSettings.h"
#include "level/workers/view/WorkerSkinType.h"
#include "platform/di/Lazy.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Bounds.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SignalBus.h"
#include "platform/engine/physics/Collider2D.h"

#include <memory>
#include <string>
#include <vector>

namespace core {
class LogSystem;
}
namespace platform::engine {
class Collider2D;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}


namespace level {

class IComicsController;
class IWorkerView;
class SubLevelManager;
class SkeletonSkin;
class WorkerModel;
class WorkerController;
class WorkerMovementController;
class WorkerPlayingHandler;
enum class EComicsAnim : std::int32_t;


class WorkerFacade : public platform::engine::Behaviour, public IWorker, public IAIFacade, public app::IInputProvider {
public:
    WorkerFacade() = default;
    WorkerFacade(const WorkerFacade& other);
    ~WorkerFacade() override;

    void Construct(platform::signals::SignalBus& signalBus,
                   save::ISaveManager* saveManager, SubLevelManager* subLevelManager,
                   platform::di::Lazy<WorkerModel> model, platform::di::Lazy<IWorkerView> view,
                   platform::di::Lazy<WorkerController> controller,
                   platform::di::Lazy<WorkerMovementController> movementController,
                   platform::di::Lazy<IAIAnimationController> animationController,
                   platform::engine::Collider2D* collider2D, fx::AudioManager* audioManager,
                   const WorkerAudioSettings& audioSettings);

    // IWorker
    EWorkerType GetWorkerType() const override { return WorkerType; }
    EWorkerState GetWorkerState() const override;
    ESubLevelType GetSubLevelType() const override { return _subLevelType; }
    void SetSubLevelType(ESubLevelType subLevel) override {
        if (subLevel == _subLevelType) return;
        _subLevelType = subLevel;
        NoteSubLevelChanged();
    }
    void RunTask(const std::shared_ptr<Task>& task) override;
    void StartExitSequence(platform::engine::SceneObject* exitTarget, float delay) override;
    void GoToSpawnPoint(const platform::engine::Vector3& position) override;
    void CancelTask() override;
    std::shared_ptr<Task> GetCurrentTask() const override;
    float GetLastTimeCurrentTask() const override;
    float GetSpeed() const override;
    platform::engine::SceneObject& GetGameObject() const override { return gameObject(); }
    const IconStack* GetIconStack() const override { return WorkerIconStack.get(); }
    const platform::engine::Sprite* GetIcon() const override;
    bool IsWorkerBlocked() const override;
    bool IsWorkerInBuilding() const override;
    void WorkerEnter(IWorkerProviderBuilding* home) override;
    void WorkerExit() override;
    bool IsContainsResources() const override;
    bool IsContainsResources(EResourceType resourceType) const override;
    void UpdateWorkerSkins(const std::shared_ptr<const WorkerSkinSettings>& simple,
                           const std::shared_ptr<const WorkerSkinSettings>& super) override;
    void SetSkin(WorkerSkinType skinType) override;
    std::string GetSkinName() const override;
    void ResetContainsResources() override;
    bool AddSpeedMultiplier(const WorkerSpeedMultiplier& multiplier) override;
    bool RemoveSpeedMultiplier(const WorkerSpeedMultiplierPredicate& predicate) override;
    float GetMovementMultiplier() const override;
    float GetInteractMultiplier() const override;
    std::vector<WorkerSpeedMultiplier>& GetAllSpeedMultipliers() override { return _speedMultipliers; }

    // The container's dispose: destroys the worker's object.
    void Dispose();

    // IAIFacade
    IAIMovementController& GetMovementController() override;
    IAIViewController& GetViewController() override;
    IAIAnimationController& GetAnimationController() override;
    std::shared_ptr<TimedWorkSpeedRelay> GetTimedWorkSpeedRelay() override;

    // Hint over a worker whose way is blocked.
    bool IsShowingHint() const { return true; }
    platform::engine::Vector3 GetHintPosition(int positionType) const;
    // The collider's bounds, or a unit box on the worker.
    platform::engine::Bounds GetBounds() const;

    // app::IInputProvider
    platform::engine::SceneObject& GetGameObject() override { return gameObject(); }
    app::EInputType GetInputType() const override { return app::EInputType::Worker; }

    void SetWorkerIndex(int index);
    int GetWorkerIndex() const { return _workerIndex; }
    float GetEpsilon() const;
    platform::engine::Collider2D* GetCollider() const { return _collider2D; }
    void TryEnableCollider();
    void PlayMoveAudio();
    void StopMoveAudio();
    bool IsMoveAudioPlaying() const { return _currentPlayableAudio != nullptr; }
    void PlayDropResourceAudio();
    void Sad();
    void EnableComics(EComicsAnim animation);
    void DisableComics();
    void SkipComics();

    WorkerModel* GetWorkerModel() const;
    IWorkerView* GetWorkerView() const;
    WorkerController* GetWorkerController() const;
    // nullptr before the first WorkerEnter, or once the home is gone.
    IWorkerProviderBuilding* WorkerProviderBuilding() const { return _workerProviderBuilding.Get(); }
    IComicsController* ComicsController() const { return _comicsController; }
    const SkeletonSkin* CurrentWorkerSkin() const { return _currentWorkerSkin; }

    // Made by the worker's container.
    void SetPlayingHandler(WorkerPlayingHandler* handler) { _workerPlayingHandler = handler; }
    void SetComicsController(IComicsController* controller) { _comicsController = controller; }

    // Designer fields.
    EWorkerType WorkerType = EWorkerType::Worker;
    std::shared_ptr<const IconStack> WorkerIconStack;
    std::shared_ptr<const WorkerSkinSettings> SimpleSkeletonSkin;
    std::shared_ptr<const WorkerSkinSettings> SuperSkeletonSkin;
    bool IsColliderUsed = true;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    void PreloadSkeletonsAsync();
    void LogMissing(const char* what) const;

    WorkerAudioSettings _audioSettings;
    platform::di::Lazy<WorkerModel> _model;
    platform::di::Lazy<IWorkerView> _view;
    IAIViewController* _viewController = nullptr;  // _view, cast on first use
    platform::di::Lazy<WorkerController> _controller;
    platform::di::Lazy<WorkerMovementController> _movementController;
    platform::di::Lazy<IAIAnimationController> _animationController;
    bool _constructed = false;
    WorkerPlayingHandler* _workerPlayingHandler = nullptr;
    platform::engine::Collider2D* _collider2D = nullptr;
    IComicsController* _comicsController = nullptr;
    WeakTarget<IWorkerProviderBuilding> _workerProviderBuilding;
    core::LogSystem* _logSystem = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    fx::AudioManager* _audioManager = nullptr;
    fx::PlayableAudioRef _currentPlayableAudio;
    const SkeletonSkin* _currentWorkerSkin = nullptr;
    int _workerIndex = 0;
    std::vector<WorkerSpeedMultiplier> _speedMultipliers;
    std::shared_ptr<TimedWorkSpeedRelay> _timedWorkSpeedRelay;  // made on first use
    ESubLevelType _subLevelType{};
    platform::routines::RoutineHandle _preload;
};

}  // namespace level
