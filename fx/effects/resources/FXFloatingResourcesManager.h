#pragma once
// Rising amounts over the map: DropResources starts a "+" rise, SpendResources
// a "-" rise. The stacks rise last first, 0.2 s apart, the stack at index i
// to i + 2 units above the position; stacks of types the level does not show
// are skipped unless they are meta or custom-pipeline resources.
//
// From Initialize to Dispose it also shows the spend of tasks: on the first
// worker's assignment a "-" rise at the task marker (else the target) and a
// spend flight there (0.5 s); on a multiclick task's borrowing in the main
// sub-level a spend flight to the building providing its workers (0.25 s),
// none when no building provides them. Routines run on the shared runner
// and stop at Dispose. Main thread only.

#include "fx/effects/resources/FXFloatingResource.h"
#include "fx/effects/resources/FXNegativeFloatingResource.h"
#include "level/tasks/records/ResourceStack.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace app {
class AsyncManager;
}
namespace level {
class BuildingManager;
class LevelSettingsManager;
class SubLevelManager;
class Task;
}  // namespace level
namespace platform::signals {
class SignalBus;
}

namespace fx {

class FXDropResourcesManager;

class FXFloatingResourcesManager : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    enum class ESign : std::int32_t { Plus = 0, Minus = 1 };

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    // Lazy pools and drops: the HUD canvas they need may itself wait for a user of this manager.
    using Inject = platform::di::Inject<platform::di::Lazy<FXFloatingResource::Pool>,
                                        platform::di::Lazy<FXNegativeFloatingResource::Pool>,
                                        platform::signals::SignalBus&, app::AsyncManager&,
                                        platform::di::Lazy<FXDropResourcesManager>,
                                        level::BuildingManager*, level::LevelSettingsManager*,
                                        level::SubLevelManager*>;
    FXFloatingResourcesManager(platform::di::Lazy<FXFloatingResource::Pool> resourcePool,
                               platform::di::Lazy<FXNegativeFloatingResource::Pool> resourceNegativePool,
                               platform::signals::SignalBus& signalBus, app::AsyncManager& asyncManager,
                               platform::di::Lazy<FXDropResourcesManager> fxDropResourcesManager,
                               level::BuildingManager* buildingManager,
                               level::LevelSettingsManager* levelSettingsManager,
                               level::SubLevelManager* subLevelManager);
    ~FXFloatingResourcesManager() override;

    // Virtual for test journals of the callers; `isGold` changes nothing.
    virtual void DropResources(const platform::engine::Vector3& position, const level::ResourceStacks& resources,
                               bool isGold = false);
    virtual void SpendResources(const platform::engine::Vector3& position, const level::ResourceStacks& resources);

    void Initialize() override;
    void Dispose() override;

private:
    platform::routines::Routine Rise(platform::engine::Vector3 position, level::ResourceStacks resources, ESign sign);
    void Start(platform::routines::Routine routine);
    bool IsShown(level::EResourceType type) const;
    void OnFirstWorkerAssigned(const level::Task& task);
    void OnResourcesBorrowed(const level::Task& task);

    platform::di::Lazy<FXFloatingResource::Pool> _resourcePool;
    platform::di::Lazy<FXNegativeFloatingResource::Pool> _resourceNegativePool;
    platform::signals::SignalBus& _signalBus;
    app::AsyncManager& _asyncManager;
    platform::di::Lazy<FXDropResourcesManager> _fxDropResourcesManager;
    level::BuildingManager* _buildingManager;
    level::LevelSettingsManager* _levelSettingsManager;
    level::SubLevelManager* _subLevelManager;
    std::vector<platform::routines::RoutineHandle> _routines;
    platform::signals::SubscriptionToken _assignedToken;
    platform::signals::SubscriptionToken _borrowedToken;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace fx
