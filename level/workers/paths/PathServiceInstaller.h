#pragma once
// Scene installer of the walk graph, a component on the object whose
// children are the level's waypoints: declares PathChangedSignal and binds
// PathGraph (self and IPathGraph) as a single, made on first use from the
// active WayPoint components below the installer's object in hierarchy
// order, the scene's bus and the debug markers when bound.

#include "platform/di/InstallerComponent.h"

#include <vector>

namespace level {

class WayPoint;

class PathServiceInstaller : public platform::di::InstallerComponent {
public:
    void InstallBindings() override;
    // Active waypoints below the object (itself included), hierarchy order.
    static std::vector<WayPoint*> CollectWayPoints(const platform::engine::SceneObject& root);
};

}  // namespace level
