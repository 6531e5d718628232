#pragma once
// A gate on one waypoint that dresses each worker passing it in the colours
// of the side it heads to: coming from the red side it gets the blue skins,
// from the blue side the red ones (super when the super-worker bonus or
// booster applies and the worker is registered). It never blocks its
// waypoint.
//
// Protocol: its container (SkinSwitcherInstaller) injects it; Initialize
// claims its waypoint and detaches it from the path.
//
// Document fields: those of MapEntity, "FXSettings", "SkinSwitcherSettings",
// "_wayPoint", "_blueDirectionWayPoint", "_redDirectionWayPoint".

#include "fx/effects/player/FXPlayer.h"
#include "level/interactables/controller/IPathController.h"
#include "level/interactables/providers/IBoosterProvider.h"
#include "level/tasks/entities/MapEntity.h"
#include "level/tasks/settings/ObjectSettings.h"
#include "level/workers/kinds/ITeleport.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/teleports/SkinSwitcherSettings.h"
#include "meta/economy/IBonusManager.h"

#include <vector>

namespace level {

class WayPoint;

class SkinSwitcherEntity : public MapEntity, public IPathController, public ITeleport, public IBoosterProvider {
public:
    using InjectBase = MapEntity;

    SkinSwitcherEntity() = default;
    SkinSwitcherEntity(const SkinSwitcherEntity& other)
        : MapEntity(other),
          FXSettings(other.FXSettings),
          SkinSwitcherSettings(other.SkinSwitcherSettings),
          _wayPoint(other._wayPoint),
          _blueDirectionWayPoint(other._blueDirectionWayPoint),
          _redDirectionWayPoint(other._redDirectionWayPoint) {}

    void Construct(IPathGraph& pathGraph, fx::FXPlayer* fxPlayer, WorkerManager* workerManager,
                   meta::IBonusManager* bonusManager);

    void Initialize() override;
    void AttachToPath() override;
    void DetachFromPath() override;
    bool CheckWayPoint(WayPoint* point) override { return point != nullptr && point == _wayPoint; }
    std::vector<WayPoint*> GetWayPoints() override { return {_wayPoint}; }
    void SetWayPoint(WayPoint*) override {}
    void Teleported(IAIFacade& aiFacade) override;
    bool IsAvailability() override { return true; }
    void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) override {
        _boosterSettings.push_back(settings);
    }
    const std::vector<meta::BoosterSceneHandler::Settings>* GetAppliedBoosters() override { return &_boosterSettings; }

    // A designer tool: takes the sides from the waypoint's first two
    // neighbours, swapping them at each call.
    void AttachBlueRedPoint();
    void SetWayPoints(WayPoint* wayPoint, WayPoint* blue, WayPoint* red) {
        _wayPoint = wayPoint;
        _blueDirectionWayPoint = blue;
        _redDirectionWayPoint = red;
    }

    level::FXSettings FXSettings;
    std::vector<level::SkinSwitcherSettings> SkinSwitcherSettings;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    IPathGraph* _pathGraph = nullptr;
    std::vector<meta::BoosterSceneHandler::Settings> _boosterSettings;
    fx::FXPlayer* _fxPlayer = nullptr;
    WorkerManager* _workerManager = nullptr;
    meta::IBonusManager* _bonusManager = nullptr;
    WayPoint* _wayPoint = nullptr;
    WayPoint* _blueDirectionWayPoint = nullptr;
    WayPoint* _redDirectionWayPoint = nullptr;
};

}  // namespace level
