/*
 * Shows or hides a worker's comics figure by switching its renderer, and registers itself with the
 * WorkerFacade on construction. Skins are handed on to the ComicsViewComponent.
 */
#include "level/workers/view/ComicsAnimationController.h"

#include "level/workers/view/SkeletonSkin.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/render/MeshRenderer.h"

namespace level {

ComicsAnimationController::ComicsAnimationController(platform::engine::Renderer& renderer, WorkerFacade& workerFacade)
    : _renderer(renderer),
      _skeletonComponent(renderer.GetComponent<platform::anim::SkeletonAnimation>()),
      _workerFacade(workerFacade),
      _comicsViewComponent(_skeletonComponent, dynamic_cast<platform::engine::MeshRenderer*>(&renderer)) {
    _renderer.SetEnabled(false);
    _workerFacade.SetComicsController(this);
}

// The requested animation is ignored: Idle and Sad both just show the figure.
bool ComicsAnimationController::TryEnable(EComicsAnim) {
    _renderer.SetEnabled(true);
    return true;
}

void ComicsAnimationController::Disable() { _renderer.SetEnabled(false); }

void ComicsAnimationController::SetSkin(const SkeletonSkin& workerSkin) {
    // Takes the Down asset; a worker index past the skin's name list passes an empty name.
    _comicsViewComponent.SetSkin(workerSkin.Down, workerSkin.GetNameForIndex(_workerFacade.GetWorkerIndex()));
}

}  // namespace level
