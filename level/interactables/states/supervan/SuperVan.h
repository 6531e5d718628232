#pragma once
// The production van: the last state of the workers' home after the
// production-van booster. While the level is played on the main sub-level it
// produces on a timer: stages 2 to 7 of its skeletal animation follow the
// time left, then stage 8 plays while a drone flies in from the screen corner
// nearest the van, and when stage 8 ends a delivery of tap drops falls at the
// tap-resource spawn point. Stage 1 waits until every drop was collected.
//
// Protocol: Enter marks the van not ready and listens for the end of its
// current stage's animation; then the van is ready and its first cycle is
// started (EnableDrone) on its next tick, outside that animation's own
// callback. Tick is a no-op with _isABTest, outside Gameplay, off the main
// sub-level and while paused. Exit stops listening for destroyed drops.
// Scene data needs the nine stages (object and animator each, distinct
// animators) and one delivery entry at least; otherwise the van logs with its
// scene path, stays ready and does nothing.

#include "level/interactables/states/animation/SkeletonStateDescription.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/supervan/SuperVanDelivery.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/scene/Template.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace app {
class GamePauseManager;
class IGameStateSource;
class InterfaceCamera;
}  // namespace app
namespace platform::di {
class DiContainer;
}

namespace level {

class ResourceTap;
class SubLevelManager;
struct InteractableDestroyedSignal;

class SuperVan : public BaseState {
public:
    using ResourcesSettings = SuperVanResourcesSettings;
    static constexpr int kStageCount = 9;

    using InjectBase = BaseState;
    void Construct(platform::di::DiContainer& container, platform::engine::Template* tapResourcePrefab,
                   SubLevelManager* subLevelManager, app::IGameStateSource* gameManager,
                   app::GamePauseManager* gamePauseManager, app::InterfaceCamera* interfaceCamera);

    // Designer.
    std::vector<ResourcesSettings> _resources;
    std::vector<SkeletonStateDescription> _animationStates;
    std::optional<platform::engine::Template> _dronPrefab;
    std::optional<platform::engine::Template> _tapResourcesFireworkPrefab;
    bool _isABTest = false;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;
    void Exit() override;
    void Tick() override;
    void OnHintShown(ui::UIHint* hint) override;

    void EnableDrone();
    bool IsReady() const { return _isReady; }
    void SetAnimationState(int index);
    void RestartAnimationLoop();
    void OnProductionComplete();
    void OnDeliveryComplete();
    void SpawnResources();
    void OnInteractableDestroyed(const InteractableDestroyedSignal& signal);

    int GetCurrentAnimationIndex() const { return _currentAnimationIndex; }
    bool IsProducing() const { return _producing; }
    float GetCurrentTimeout() const { return _currentTimeout; }
    int GetCurrentResource() const { return _currentResource; }
    std::size_t SpawnedCount() const { return _spawnedResources.size(); }
    platform::engine::SceneObject* GetDrone() const { return _drone.Get(); }

protected:
    void OnDestroy() override;

private:
    bool CheckData();
    // Calls `action` at the next completion of the stage's animation (only
    // while this van lives).
    void ListenComplete(platform::anim::SkeletonAnimation& animation, std::function<void()> action);
    void ShowDroneAnimation(int index, std::function<void()> completed);
    void HideDroneAnimations();
    void FlyDrone();
    void Subscribe(bool flag);

    platform::di::DiContainer* _container = nullptr;
    platform::engine::Template* _tapResourcePrefab = nullptr;
    SubLevelManager* _subLevelManager = nullptr;
    app::IGameStateSource* _gameManager = nullptr;
    app::GamePauseManager* _gamePauseManager = nullptr;
    app::InterfaceCamera* _interfaceCamera = nullptr;
    float _productionTime = 0;
    float _currentTimeout = 0;
    bool _producing = false;
    int _currentAnimationIndex = 0;
    SkeletonStateDescription _currentAnimationState;
    std::vector<platform::engine::ObjectRef<ResourceTap>> _spawnedResources;
    platform::engine::ObjectRef<platform::engine::SceneObject> _drone;
    int _currentResource = 0;
    std::deque<int> animationIndexes;
    std::vector<platform::anim::SkeletonAnimation*> _dromAnimationStates;
    bool _isReady = true;
    bool _enableDronePending = false;
    bool _dataChecked = false;
    bool _dataOk = false;
    bool _subscribed = false;
};

}  // namespace level
