/*
 * Declares a view that borrows its renderers, templates and services through raw pointers and owns
 * only its skin controller. Run and boost effects are attached to the worker and remembered so
 * they can be hidden with it, whereas teleport and booster-interaction effects are created at a
 * point and forgotten. Callers may turn or re-skin the worker while it is hidden.
 */
#pragma once
// The worker's drawing: three projections ("up_right", "down_right", "down";
// the left-facing directions mirror the right-facing ones by the x scale),
// visibility, effects and skins.
//
// Protocol: the worker's container injects Construct (the map entity's first);
// the facade and AI steps then turn, hide, show and re-skin it. While the game
// loads a level, a skin is applied one projection per frame.

#include "level/tasks/entities/MapEntity.h"
#include "level/workers/view/IWorkerView.h"
#include "level/workers/view/WorkerSkinController.h"
#include "level/workers/worker/IAIViewController.h"
#include "platform/di/Inject.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/signals/SignalBus.h"
#include "app/flow/IGameStateSource.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/scene/Template.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/tween/Tween.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform::engine {
class Renderer;
class SpriteRenderer;
}  // namespace platform::engine
namespace platform::signals {
class SignalBus;
}
namespace app {
class IGameStateSource;
}

namespace level {

class WorkerFacade;

class WorkerView : public MapEntity, public IWorkerView, public IAIViewController {
public:
    using InjectBase = MapEntity;
    using Renderers = std::vector<platform::engine::Renderer*>;

    WorkerView();
    WorkerView(const WorkerView& other);
    ~WorkerView() override;

    // The string ids tell apart parameters of the same type, such as the three renderer lists and
    // four templates, so they must match the container's bindings. Null templates, shadow, facade
    // and game state source are accepted and switch off or simplify the feature that depends on
    // them.
    virtual void Construct(platform::di::Id<"TopRightRenderers", const Renderers&> topRightRenderers,
                           platform::di::Id<"BottomRightRenderers", const Renderers&> bottomRightRenderers,
                           platform::di::Id<"BottomRenderers", const Renderers&> bottomRenderers,
                           platform::di::Id<"RunEffect", platform::engine::Template*> runEffect,
                           platform::di::Id<"TeleportEffect", platform::engine::Template*> teleportEffect,
                           platform::di::Id<"BoosterEffect", platform::engine::Template*> boosterEffect,
                           platform::di::Id<"BoosterInteractEffect", platform::engine::Template*> boosterInteractEffect,
                           std::vector<platform::anim::SkeletonAnimation*> skeletonComponents, WorkerFacade* workerFacade,
                           platform::di::Id<"Shadow", platform::engine::SpriteRenderer*> shadowSpriteRenderer,
                           platform::signals::SignalBus& signalBus, app::IGameStateSource* gameManager);

    // IWorkerView / IAIViewController
    std::string GetGoalTag() const override { return GoalTag; }
    void SetDirection(eDirection direction) override;
    // The last requested direction, even if the worker was hidden when it was set.
    eDirection GetDirection() const override { return _currentDirection; }
    void SetVisibility(bool flag) override;
    // Reflects the SetVisibility flag, not the state of the individual renderers.
    bool GetVisibility() const override { return !_isInvisible; }
    platform::engine::Vector3 GetPosition() const override;
    // The delay applies only to showing; hiding takes effect at once.
    void ShowMovementBoostEffect(bool show, bool withDelay) override;
    // Throws std::logic_error for a value outside the enumerated directions.
    platform::engine::SceneObject* GetViewProjection(eDirection direction) const override;
    void ShowTeleportationEffect() override;
    void ShowBoosterEffect(const platform::engine::Vector3& position) override;
    // May return before the skin is visible: during level loading the change finishes over the
    // following frames.
    void SetSkin(const SkeletonSkin& skin) override;

    virtual void SetHorizontalScale(float value);
    // Switches every renderer of the group on or off.
    static void ToggleRenderers(const Renderers& renderers, bool flag);

    // Stays false while a delayed start is still waiting, and stays true while a playing effect is
    // hidden with the worker.
    bool IsBoostEffectPlaying() const { return _boosterPlaying; }
    // Null until Construct has run with a facade. The view keeps ownership.
    WorkerSkinController* GetSkinController() const { return _workerSkinController.get(); }

protected:
    void OnInitialize() override;
    void OnDestroyed() override;

private:
    void StartBoostEffect();
    void SetShadowAlpha(float alpha);

    Renderers _bottomRenderers;
    Renderers _bottomRightRenderers;
    eDirection _currentDirection = eDirection::BottomRight;
    Renderers _topRightRenderers;
    // While set, SetDirection only records the direction and a newly started boost effect is
    // created inactive.
    bool _isInvisible = false;
    // This and the next three are templates to instantiate from; a null one disables its effect.
    const platform::engine::Template* _runEffect = nullptr;
    const platform::engine::Template* _teleportEffect = nullptr;
    const platform::engine::Template* _boosterRunEffect = nullptr;
    const platform::engine::Template* _boosterInteractEffect = nullptr;
    // Live instance under the worker's object, null when there was no template or after
    // destruction.
    platform::engine::SceneObject* _runPlayable = nullptr;
    platform::engine::SceneObject* _boosterPlayable = nullptr;
    // Set and cleared together with _boosterPlayable and the shadow's alpha, so the three must
    // change together.
    bool _boosterPlaying = false;
    std::vector<platform::anim::SkeletonAnimation*> _skeletonComponents;
    std::unique_ptr<WorkerSkinController> _workerSkinController;
    platform::engine::SpriteRenderer* _shadowSpriteRenderer = nullptr;
    WorkerFacade* _workerFacade = nullptr;
    app::IGameStateSource* _gameManager = nullptr;
    // Holds a value while a delayed boost start is pending, which also makes further show requests
    // return early.
    std::optional<platform::tween::Tween> _boostDelay;
    // Handle of the routine that applies a skin frame by frame; unused when the skin is applied
    // directly.
    platform::routines::RoutineHandle _asyncChangeSkin;
};

}  // namespace level
