/*
 * Lets a staircase act as a worker home that dresses arriving workers and gives each a stand.
 * Initialize registers it with the building manager; WorkerEnter sets the skins, records the
 * worker and tells it which building it is in. Two lists share the bookkeeping: _workers fixes the
 * order of the stands, and _workersInBuilding follows who is inside. Both hold plain pointers and
 * own no worker.
 */
#include "level/workers/teleports/StaircaseBuildingEntity.h"

#include "level/interactables/InjectionDeps.h"
#include "level/tasks/settings/SettingsFields.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/worker/IWorker.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "platform/engine/objects/FieldVisitor.h"

#include <algorithm>

namespace level {

using platform::engine::Vector3;

namespace {
bool Holds(const std::vector<IWorker*>& list, const IWorker* worker) {
    return std::find(list.begin(), list.end(), worker) != list.end();
}
}  // namespace

void StaircaseBuildingEntity::Construct(BuildingManager* buildingManager, meta::IBonusManager* bonusManager) {
    _buildingManager = buildingManager;
    _bonusManager = bonusManager;
}

void StaircaseBuildingEntity::Initialize() {
    // The staircase is set up first, so the manager receives a building whose base part is already
    // initialised.
    StaircaseEntity::Initialize();
    if (_buildingManager != nullptr) _buildingManager->RegisterBuilding(*this);
}

void StaircaseBuildingEntity::DescribeFields(platform::engine::FieldVisitor& fields) {
    StaircaseEntity::DescribeFields(fields);
    fields.Field("WorkerBuildingSettings", WorkerBuildingSettings);
    fields.Field("WorkerType", WorkerType);
}

// A booster applied here decides at once; the bonus is asked only when no such booster is found.
// The const_cast is there because GetAppliedBoosters is not a const method.
WorkerSkinType StaircaseBuildingEntity::GetWorkerSkinType() const {
    if (auto* boosters = const_cast<StaircaseBuildingEntity*>(this)->GetAppliedBoosters()) {
        for (const auto& booster : *boosters) {
            if (booster.BoosterType == core::BoosterType::SuperWorker) return WorkerSkinType::SuperWorker;
        }
    }
    if (_bonusManager != nullptr) {
        const meta::IBonus* bonus = _bonusManager->GetBonus(core::BonusType::SuperWorker);
        if (bonus != nullptr && bonus->IsActive()) return WorkerSkinType::SuperWorker;
    }
    return WorkerSkinType::Simple;
}

void StaircaseBuildingEntity::WorkerEnter(IWorker& worker) {
    worker.UpdateWorkerSkins(WorkerBuildingSettings.SimpleSkin, WorkerBuildingSettings.SuperSkin);
    // Only the type Worker can be super here; other types get Simple whatever boosters or bonus
    // apply.
    worker.SetSkin(worker.GetWorkerType() == EWorkerType::Worker ? GetWorkerSkinType() : WorkerSkinType::Simple);
    // Each list takes a worker once. If A and B enter, then A leaves and returns, _workers is
    // still A, B and A keeps stand 0, while _workersInBuilding is now B, A.
    if (!Holds(_workersInBuilding, &worker)) _workersInBuilding.push_back(&worker);
    if (!Holds(_workers, &worker)) _workers.push_back(&worker);
    // Comes last, so a worker that asks for its position during this call is already in _workers
    // and gets its own stand.
    worker.WorkerEnter(this);
}

// A worker setting out no longer counts as inside; its stand stays its own.
void StaircaseBuildingEntity::WorkerExit(IWorker& worker) { std::erase(_workersInBuilding, &worker); }

std::vector<Vector3> StaircaseBuildingEntity::GetWorkerPositions() {
    std::vector<Vector3> positions;
    for (const auto& start : WorkerBuildingSettings.WorkerStartPositions) {
        positions.push_back(start.position + transform().position());
    }
    return positions;
}

// With two start positions, indexes 0 and 1 give stands, while -1 or 2 gives the building's own
// position.
Vector3 StaircaseBuildingEntity::GetWorkerPosition(int index) {
    const auto& starts = WorkerBuildingSettings.WorkerStartPositions;
    if (index < 0 || index >= static_cast<int>(starts.size())) return transform().position();
    return starts[static_cast<std::size_t>(index)].position + transform().position();
}

// The stand is the worker's index in _workers, so removing an entry there would shift the stands
// of those after it. More workers than start positions share the building's position.
Vector3 StaircaseBuildingEntity::GetWorkerPosition(IWorker& worker) {
    auto it = std::find(_workers.begin(), _workers.end(), &worker);
    if (it == _workers.end()) return transform().position();
    return GetWorkerPosition(static_cast<int>(it - _workers.begin()));
}

std::vector<Vector3> StaircaseBuildingEntity::GetPositionWorkerIcons() {
    std::vector<Vector3> positions;
    for (const auto& icon : WorkerBuildingSettings.WorkerIcons) positions.push_back(icon + transform().position());
    return positions;
}

// The offset is added as it stands, without the building's scale; a mirrored building is reported
// separately by IsReverseIcon.
Vector3 StaircaseBuildingEntity::GetPositionWorkerIcon(int index) {
    const auto& icons = WorkerBuildingSettings.WorkerIcons;
    if (index < 0 || index >= static_cast<int>(icons.size())) return transform().position();
    return icons[static_cast<std::size_t>(index)] + transform().position();
}

// A negative x scale means the building is mirrored left to right.
bool StaircaseBuildingEntity::IsReverseIcon() const { return transform().localScale().x < 0; }

}  // namespace level
