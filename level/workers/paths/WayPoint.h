#pragma once
// A node of the level's walk graph, a scene component placed by the level
// designer. Objects standing on it (ConnectedGameObjects) make it expensive to
// pass; the neighbours are made symmetric by the PathGraph that owns it.
//
// Protocol: designer fields come from the scene document (DescribeFields;
// the neighbours are names of sibling objects, resolved in Awake). PathGraph reads
// the fields once at construction and the attached objects at every search;
// attachment at run time goes through PathGraph::ToggleGameObjectAttachment.
// Teleports claim the waypoint with SetTeleport when they start.

#include "level/tasks/entities/EVirtualLayer.h"
#include "level/workers/paths/EWayPointType.h"
#include "level/workers/paths/ITeleportable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"

#include <string>
#include <vector>

namespace level {

class WayPoint : public platform::engine::Behaviour, public ITeleportable {
public:
    using ObjectHandle = platform::engine::ObjectRef<platform::engine::SceneObject>;

    std::vector<ObjectHandle> ConnectedGameObjects;
    std::vector<ObjectHandle> ConnectedNotifyGameObjects;
    std::vector<platform::engine::ObjectRef<WayPoint>> ConnectedWayPoints;
    EVirtualLayer Layer = EVirtualLayer::Layer5;
    EWayPointType Type = EWayPointType::Main;
    float SpeedMultiplier = 1.0f;

    bool TryTeleporting(IAIFacade& aiFacade) override;
    void SetTeleport(ITeleport* teleport) override;
    bool IsTeleport() const override;
    // The claiming teleport, or nullptr (also once it was destroyed).
    ITeleport* GetTeleport() const;

    // Appends go unless it is already attached.
    void AddGameObjectLink(platform::engine::SceneObject* go);
    // The last entry takes the place of go; nothing when go is not attached.
    void RemoveGameObjectLink(platform::engine::SceneObject* go);
    bool IsAttached(const platform::engine::SceneObject* go) const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    // Turns the neighbour names of the document into links (once; Awake and
    // the graph's construction call it, whichever comes first). A name with
    // no sibling waypoint makes no link and is kept for the level's content
    // check to report; the other links still resolve.
    void ResolveDesignerLinks();
    // Neighbour names of the document that named no sibling waypoint.
    const std::vector<std::string>& MissingDesignerLinks() const { return _missingNeighbours; }

protected:
    void Awake() override;

private:
    ITeleport* _teleport = nullptr;
    // Liveness of a teleport that is a scene component.
    platform::engine::ObjectRef<platform::engine::Object> _teleportObject;
    bool _teleportIsObject = false;
    std::vector<std::string> _neighbourNames;
    std::vector<std::string> _missingNeighbours;
};

}  // namespace level
