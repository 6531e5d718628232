/*
 * Sets up the container of one map tunnel, so that TeleporterMapEntity::Construct receives the
 * states bound here.
 */
#include "level/workers/teleports/TeleporterInstaller.h"

#include "level/interactables/states/base/IState.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/interactables/view/MaterialAnimator.h"
#include "level/workers/teleports/TeleporterMapEntity.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Renderer.h"

#include <memory>

namespace level {

void TeleporterInstaller::InstallBindings() {
    auto& c = Container();
    c.Bind<IState>().FromComponentsInChildren(true);
    // One component answers to all five types, so whoever asks for ITeleport or IBounds gets the
    // same tunnel.
    c.Bind<TeleporterMapEntity, MapEntity, IPathController, ITeleport, IBounds>().FromComponentOn(gameObject()).AsSingle();
    auto& root = gameObject();
    c.Bind<MaterialAnimator>()
        .FromMethod([&root] {
            // The renderers are collected when this runs, not when the binding is made.
            return std::make_unique<MaterialAnimator>(root.GetComponentsInChildren<platform::engine::Renderer>(true));
        })
        .AsSingle();
}

}  // namespace level
