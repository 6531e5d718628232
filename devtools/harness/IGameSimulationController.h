#pragma once
// A level played by itself, one tap per tick, for drivers without a player.

namespace platform::di {
class DiContainer;
}

namespace devtools {

class IGameSimulationController {
public:
    virtual ~IGameSimulationController() = default;
    // Takes the level's interactables, tasks and stock from the level scene's container.
    virtual void InjectSceneContext(platform::di::DiContainer& sceneContainer) = 0;
    // The level is won.
    virtual bool IsSimulationFinished() const = 0;
    // At most one tap.
    virtual void Tick() = 0;
};

}  // namespace devtools
