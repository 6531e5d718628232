#include "level/workers/paths/WayPoint.h"

#include "level/workers/kinds/ITeleport.h"
#include "platform/engine/objects/FieldVisitor.h"

#include <algorithm>

namespace level {

using platform::engine::SceneObject;

bool WayPoint::TryTeleporting(IAIFacade& aiFacade) {
    ITeleport* teleport = GetTeleport();
    if (teleport == nullptr) return false;
    teleport->Teleported(aiFacade);
    return true;
}

void WayPoint::SetTeleport(ITeleport* teleport) {
    _teleport = teleport;
    auto* object = dynamic_cast<platform::engine::Object*>(teleport);
    _teleportObject = object;
    _teleportIsObject = object != nullptr;
}

ITeleport* WayPoint::GetTeleport() const {
    if (_teleportIsObject && _teleportObject.Get() == nullptr) return nullptr;
    return _teleport;
}

bool WayPoint::IsTeleport() const {
    ITeleport* teleport = GetTeleport();
    return teleport != nullptr && teleport->IsAvailability();
}

bool WayPoint::IsAttached(const SceneObject* go) const {
    if (go == nullptr) {
        return std::any_of(ConnectedGameObjects.begin(), ConnectedGameObjects.end(),
                           [](const ObjectHandle& h) { return h.Get() == nullptr; });
    }
    // A live object's id names it alone: no liveness look-up per entry (the
    // graph asks this of every waypoint for every object it places).
    const platform::engine::ObjectId id = go->instanceId();
    return std::any_of(ConnectedGameObjects.begin(), ConnectedGameObjects.end(),
                       [id](const ObjectHandle& h) { return h.id() == id; });
}

void WayPoint::AddGameObjectLink(SceneObject* go) {
    if (IsAttached(go)) return;
    ConnectedGameObjects.emplace_back(go);
}

void WayPoint::RemoveGameObjectLink(SceneObject* go) {
    for (std::size_t i = 0; i < ConnectedGameObjects.size(); ++i) {
        if (ConnectedGameObjects[i].Get() != go) continue;
        ConnectedGameObjects[i] = ConnectedGameObjects.back();
        ConnectedGameObjects.pop_back();
        return;
    }
}

void WayPoint::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("Type", Type);
    fields.Field("Layer", Layer);
    fields.Field("SpeedMultiplier", SpeedMultiplier);
    // Names of sibling waypoints, linked in Awake (a name that links nothing is
    // kept for the level's content check).
    fields.Field("ConnectedWayPoints", _neighbourNames);
    // Objects standing on it (attached) and further objects of it, by scene path.
    fields.Field("ConnectedGameObjects", ConnectedGameObjects);
    fields.Field("ConnectedNotifyGameObjects", ConnectedNotifyGameObjects);
}

void WayPoint::Awake() { ResolveDesignerLinks(); }

void WayPoint::ResolveDesignerLinks() {
    if (_neighbourNames.empty()) return;
    SceneObject* parent = gameObject().parent();
    for (const std::string& name : _neighbourNames) {
        SceneObject* object = parent != nullptr ? parent->Find(name) : nullptr;
        WayPoint* neighbour = object != nullptr ? object->GetComponent<WayPoint>() : nullptr;
        if (neighbour == nullptr) {
            _missingNeighbours.push_back(name);
            continue;
        }
        ConnectedWayPoints.emplace_back(neighbour);
    }
    _neighbourNames.clear();
}

}  // namespace level
