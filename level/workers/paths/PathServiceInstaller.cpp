/*
 * Registers how the walk graph is made, without making it. The factory calls CollectWayPoints when
 * the container asks for the graph, so which waypoints count is settled then and not at install.
 */
#include "level/workers/paths/PathServiceInstaller.h"

#include "app/flow/IGameStateSource.h"
#include "devtools/IVisualDebugManager.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/PathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"

#include <memory>

namespace level {

using platform::engine::SceneObject;

std::vector<WayPoint*> PathServiceInstaller::CollectWayPoints(const SceneObject& root) {
    // Own flags only: the scene may not count as loaded yet while its
    // context is built.
    auto active = [&root](const SceneObject* object) {
        // An inactive object anywhere between the waypoint and the root, both included, drops the
        // waypoint; objects above the root are not looked at.
        for (; object != nullptr; object = object->parent()) {
            if (!object->activeSelf()) return false;
            if (object == &root) break;
        }
        return true;
    };
    std::vector<WayPoint*> result;
    for (WayPoint* wp : root.GetComponentsInChildren<WayPoint>(true)) {
        if (active(&wp->gameObject()) && wp->enabled()) result.push_back(wp);
    }
    return result;
}

void PathServiceInstaller::InstallBindings() {
    Container().DeclareSignal<PathChangedSignal>();
    // The factory runs later, so it holds a reference it can check. If the object is gone by then,
    // the graph is built with no waypoints.
    platform::engine::ObjectRef<SceneObject> root(&gameObject());
    Container().BindInterfacesAndSelfTo<PathGraph>()
        .FromMethod([root](platform::di::DiContainer& container) {
            std::vector<WayPoint*> wayPoints;
            if (SceneObject* object = root.Get()) wayPoints = CollectWayPoints(*object);
            return std::make_unique<PathGraph>(std::move(wayPoints), container.Bus(),
                                               container.TryResolve<devtools::IVisualDebugManager>(),
                                               container.TryResolve<app::IGameStateSource>());
        })
        .AsSingle();
}

}  // namespace level
