#pragma once
// The place where a ladder will stand. It registers itself as a building so
// that ladder carriers find it, and once the level stock holds any of its
// current state's cost it finishes its interaction by itself, once, which
// moves it on like any forward controller. This check runs every frame,
// whatever the game state.

#include "level/interactables/forward/ForwardStateController.h"
#include "level/workers/buildings/IBuilding.h"

namespace level {

class BuildingManager;
class ResourceManager;

class LadderPlaceStateController : public ForwardStateController, public IBuilding {
public:
    using InjectBase = ForwardStateController;

    void Construct(BuildingManager& buildingManager, ResourceManager& resourceManager);
    void Initialize() override;

    bool IsLadderHere() const { return _isLadderHere; }

    // IBuilding
    using StateController::GetGameObject;
    platform::engine::SceneObject& GetGameObject() const override;

protected:
    void Tick() override;

private:
    BuildingManager* _buildingManager = nullptr;
    ResourceManager* _resourceManager = nullptr;
    bool _isLadderHere = false;
};

}  // namespace level
