#pragma once
// The comics view of a citizen, allowed a limited number of times: each
// comics shown (and disabled) or skipped spends one.
//
// Protocol: made at once by the citizen's container (it makes itself known
// to the facade); the facade calls TryEnable, Disable, Skip and SetSkin.

#include "level/workers/view/IComicsController.h"
#include "level/workers/view/WorkerViewComponent.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/di/Inject.h"
#include "platform/engine/render/Renderer.h"

namespace platform::anim {
class SkeletonAnimation;
}

namespace level {

class CitizenComicsAnimationController : public IComicsController {
public:
    using Interfaces = platform::di::Interfaces<IComicsController>;
    using Inject = platform::di::Inject<platform::di::Id<"ComicsRenderer", platform::engine::Renderer&>,
                                        platform::di::Id<"ComicsCount", int>, WorkerFacade&>;
    CitizenComicsAnimationController(platform::engine::Renderer& renderer, int count, WorkerFacade& workerFacade);
    ~CitizenComicsAnimationController() override;

    bool TryEnable(EComicsAnim animation) override;
    void Disable() override;
    void Skip() override { --_counter; }
    void SetSkin(const SkeletonSkin& workerSkin) override;

    int Remaining() const { return _counter; }

private:
    platform::engine::Renderer& _renderer;
    platform::anim::SkeletonAnimation* _skeletonComponent;
    int _counter;
    ComicsViewComponent _comicsViewComponent;
    WorkerFacade& _workerFacade;
};

}  // namespace level
