/*
 * Changes the skins of workers as they pass one waypoint, judging their direction from the
 * waypoint they came from. Initialize makes the entity that waypoint's teleport and detaches its
 * object from the path; Teleported then does the work for each pass. The side chooses the pair of
 * skins, while boosters, the bonus and the worker's registration choose between simple and super.
 * Construct has to come before Initialize, since detaching needs the path graph.
 */
#include "level/workers/teleports/SkinSwitcherEntity.h"

#include "core/logging/LogSystem.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/view/SkeletonSkin.h"
#include "level/workers/worker/WorkerFacade.h"
#include "meta/economy/IBonus.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "level/tasks/settings/SettingsFields.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

// The path graph is required, while the effect player, worker manager and bonus manager may be
// null; Teleported checks each before using it.
void SkinSwitcherEntity::Construct(IPathGraph& pathGraph, fx::FXPlayer* fxPlayer, WorkerManager* workerManager,
                                   meta::IBonusManager* bonusManager) {
    _pathGraph = &pathGraph;
    _fxPlayer = fxPlayer;
    _workerManager = workerManager;
    _bonusManager = bonusManager;
}

void SkinSwitcherEntity::Initialize() {
    MapEntity::Initialize();
    if (_wayPoint != nullptr) _wayPoint->SetTeleport(this);
    DetachFromPath();
}

// Does nothing until both the waypoint and the graph are set, as does DetachFromPath.
void SkinSwitcherEntity::AttachToPath() {
    if (_wayPoint != nullptr && _pathGraph != nullptr) _pathGraph->ToggleGameObjectAttachment(_wayPoint, &gameObject(), true);
}

void SkinSwitcherEntity::DetachFromPath() {
    if (_wayPoint != nullptr && _pathGraph != nullptr) _pathGraph->ToggleGameObjectAttachment(_wayPoint, &gameObject(), false);
}

// With neighbours n0 and n1, the first call on an unset gate gives blue n0 and red n1, the next
// blue n1 and red n0, and so on. A waypoint with fewer than two neighbours, or a blue side that is
// neither of these two, leaves the sides as they are.
void SkinSwitcherEntity::AttachBlueRedPoint() {
    if (_wayPoint == nullptr || _wayPoint->ConnectedWayPoints.size() < 2) return;
    WayPoint* n0 = _wayPoint->ConnectedWayPoints[0].Get();
    WayPoint* n1 = _wayPoint->ConnectedWayPoints[1].Get();
    if (_blueDirectionWayPoint == nullptr || _blueDirectionWayPoint == n1) {
        _blueDirectionWayPoint = n0;
        _redDirectionWayPoint = n1;
    } else if (_blueDirectionWayPoint == n0) {
        _blueDirectionWayPoint = n1;
        _redDirectionWayPoint = n0;
    }
}

void SkinSwitcherEntity::Teleported(IAIFacade& aiFacade) {
    WayPoint* previous = aiFacade.GetMovementController().GetPreviousWayPoint();
    auto* facade = dynamic_cast<WorkerFacade*>(&aiFacade);
    // A facade that is not a WorkerFacade is looked up as a plain Worker; it can still set off the
    // effect, but no skin is changed on it.
    const EWorkerType type = facade != nullptr ? facade->WorkerType : EWorkerType::Worker;
    const level::SkinSwitcherSettings* settings = nullptr;
    // The first entry for the type wins, so a later duplicate has no effect.
    for (const auto& entry : SkinSwitcherSettings) {
        if (entry.WorkerType == type) {
            settings = &entry;
            break;
        }
    }
    // Without an entry the pass ends here: skins stay as they are and no effect plays.
    if (settings == nullptr) {
        core::LogSystem::Error("[SkinSwitcherEntity] Skin for type " + std::string(ToString(type)) + " no found!!!");
        return;
    }
    bool super = false;
    // One SuperWorker booster among those applied is enough, and so is an active bonus; neither
    // cancels the other.
    for (const auto& booster : _boosterSettings) super = super || booster.BoosterType == core::BoosterType::SuperWorker;
    if (_bonusManager != nullptr) {
        if (meta::IBonus* bonus = _bonusManager->GetBonus(core::BonusType::SuperWorker)) super = super || bonus->IsActive();
    }
    const bool registered = facade != nullptr && _workerManager != nullptr && _workerManager->IsWorkerRegister(*facade);
    // An unregistered worker gets the Simple kind even while super applies.
    const WorkerSkinType kind = super && registered ? WorkerSkinType::SuperWorker : WorkerSkinType::Simple;
    core::LogSystem::Debug("[SkinSwitcherEntity] Facade previous WayPoint = " +
                           (previous != nullptr ? previous->name() : std::string("null")));
    if (facade != nullptr) {
        // A worker that came from neither side, or has no previous waypoint, keeps its present
        // pair of skins, but its kind is still set below.
        if (previous != nullptr && previous == _redDirectionWayPoint) {
            facade->UpdateWorkerSkins(settings->BlueSimpleSkin, settings->BlueSuperSkin);
        } else if (previous != nullptr && previous == _blueDirectionWayPoint) {
            facade->UpdateWorkerSkins(settings->RedSimpleSkin, settings->RedSuperSkin);
        }
        facade->SetSkin(kind);
    }
    // An empty effect name means no effect. The offset places it 2 units from the gate along
    // negative z.
    if (_fxPlayer != nullptr && !FXSettings.OnStarted.empty()) {
        _fxPlayer->Play(FXSettings.OnStarted,
                        transform().position() + platform::engine::Vector3(0, 0, -2), -1.0f);
    }
}

void SkinSwitcherEntity::DescribeFields(platform::engine::FieldVisitor& fields) {
    MapEntity::DescribeFields(fields);
    fields.Field("FXSettings", FXSettings);
    fields.Field("SkinSwitcherSettings", SkinSwitcherSettings);
    fields.Field("_wayPoint", _wayPoint);
    fields.Field("_blueDirectionWayPoint", _blueDirectionWayPoint);
    fields.Field("_redDirectionWayPoint", _redDirectionWayPoint);
}

// Only the worker type passes through the fields; the four skin pointers must be filled by code,
// or Teleported hands on null ones.
void DescribeFields(platform::engine::FieldVisitor& fields, SkinSwitcherSettings& record) {
    fields.Field("WorkerType", record.WorkerType);
}

}  // namespace level
