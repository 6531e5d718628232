#pragma once
// The comics figure of an ordinary worker: a renderer under the view's
// "ComicsView" child with its skeleton, hidden until a comics bubble shows it.

#include "level/workers/view/IComicsController.h"
#include "level/workers/view/WorkerViewComponent.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/di/Inject.h"
#include "platform/engine/render/Renderer.h"

namespace level {

class ComicsAnimationController : public IComicsController {
public:
    using Interfaces = platform::di::Interfaces<IComicsController>;
    using Inject = platform::di::Inject<platform::di::Id<"ComicsRenderer", platform::engine::Renderer&>, WorkerFacade&>;
    ComicsAnimationController(platform::engine::Renderer& renderer, WorkerFacade& workerFacade);

    bool TryEnable(EComicsAnim animation) override;
    void Disable() override;
    void Skip() override {}
    void SetSkin(const SkeletonSkin& workerSkin) override;

private:
    platform::engine::Renderer& _renderer;
    platform::anim::SkeletonAnimation* _skeletonComponent;
    WorkerFacade& _workerFacade;
    ComicsViewComponent _comicsViewComponent;
};

}  // namespace level
