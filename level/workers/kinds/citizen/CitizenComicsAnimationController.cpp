/*
 * Shows and hides the comics renderer against a budget of showings. Testing and spending are
 * separate: TryEnable only reads the counter and Disable lowers it, so with a count of 3, a
 * TryEnable after three Disables finds 0 and is refused.
 */
#include "level/workers/kinds/citizen/CitizenComicsAnimationController.h"

#include "level/workers/view/SkeletonSkin.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/render/MeshRenderer.h"

namespace level {

CitizenComicsAnimationController::CitizenComicsAnimationController(platform::engine::Renderer& renderer, int count,
                                                                   WorkerFacade& workerFacade)
    : _renderer(renderer),
      _skeletonComponent(renderer.GetComponent<platform::anim::SkeletonAnimation>()),
      _counter(count),
      _comicsViewComponent(_skeletonComponent, dynamic_cast<platform::engine::MeshRenderer*>(&renderer)),
      _workerFacade(workerFacade) {
    _renderer.SetEnabled(false);
    _workerFacade.SetComicsController(this);
}

CitizenComicsAnimationController::~CitizenComicsAnimationController() {
    // Clears the facade's pointer only while it still refers to this object, so a controller set
    // later is kept.
    if (_workerFacade.ComicsController() == this) _workerFacade.SetComicsController(nullptr);
}

bool CitizenComicsAnimationController::TryEnable(EComicsAnim) {
    if (_counter <= 0) return false;
    _renderer.SetEnabled(true);
    return true;
}

void CitizenComicsAnimationController::Disable() {
    // The counter drops whether or not the comics was showing, so an extra call costs a showing.
    _renderer.SetEnabled(false);
    --_counter;
}

void CitizenComicsAnimationController::SetSkin(const SkeletonSkin& workerSkin) {
    // Empty past the end of the name list: a citizen index beyond it stays unnamed.
    _comicsViewComponent.SetSkin(workerSkin.Down, workerSkin.GetNameForIndex(_workerFacade.GetWorkerIndex()));
}

}  // namespace level
