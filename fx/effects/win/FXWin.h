#pragma once
// The win collection of a level scene, behind the win window. CollectTime
// moves remaining level time into the result second by second;
// CollectResourcesFromUI flies the level stock's units from their panel
// counters, taking each unit out of the stock as its icon starts;
// CollectResourcesFromLevel flies what the level's objects still give from
// the objects and puts each source in its end state. One icon per unit, each
// flying 0.9 u with the next 0.1 u later (u = duration / units). The
// routines run on the caller's runner; SkipAnimation makes each running one
// finish at its next step (a resource routine then ends every flight at once
// and takes the whole rest of the stock). Main thread only.
//
// Sound where the plain reading would not be: a count of 0 flies nothing; a
// source missing when its turn comes no longer counts toward the units the
// routine waits for; no time left (or no units) gives no division by zero.

#include "fx/effects/resources/FXDroppableResource.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Sequence.h"

#include <functional>
#include <memory>
#include <vector>

namespace level {
class InteractableManager;
class ResourceManager;
class TimeManager;
}  // namespace level
namespace ui {
class GamePlayPanel;
}

namespace fx {

class FXWin {
public:
    using Inject = platform::di::Inject<ui::GamePlayPanel*, level::TimeManager*, level::ResourceManager*,
                                        level::InteractableManager*, FXDroppableResource::Pool&>;
    using Action = std::function<void()>;
    using EndPosition = std::function<platform::engine::Vector3(int)>;
    using UnitsAction = std::function<void(int)>;

    FXWin(ui::GamePlayPanel* gamePlayPanel, level::TimeManager* timeManager, level::ResourceManager* resourceManager,
          level::InteractableManager* interactableManager, FXDroppableResource::Pool& resourcePool);
    ~FXWin();

    platform::routines::Routine CollectTime(float animationDuration, int count, Action onItemCollect = {},
                                            Action onComplete = {});
    platform::routines::Routine CollectResourcesFromUI(float animationDuration, int count, EndPosition getEndPosition,
                                                       UnitsAction onItemCollect = {}, Action onComplete = {});
    platform::routines::Routine CollectResourcesFromLevel(float animationDuration, EndPosition getEndPosition,
                                                          UnitsAction onItemCollect, Action onComplete);
    int CollectRestTime();
    int CollectRestResources();
    void SkipAnimation() { _skipAnimation = true; }

    int Flying() const { return static_cast<int>(_aliveItems.size()); }

private:
    struct Progress {
        int landed = 0;
    };
    struct Alive {
        platform::engine::ObjectRef<FXDroppableResource> item;
        FXDroppableResource* key = nullptr;
        platform::tween::Sequence sequence;
    };
    void Fly(const platform::engine::Vector3& start, const level::ResourceStack& stack,
             const platform::engine::Vector3& end, float flight, const UnitsAction& onItemCollect,
             const std::shared_ptr<Progress>& progress);
    void Land(FXDroppableResource* item);

    ui::GamePlayPanel* _gamePlayPanel;
    level::TimeManager* _timeManager;
    level::ResourceManager* _resourceManager;
    level::InteractableManager* _interactableManager;
    FXDroppableResource::Pool& _resourcePool;
    bool _skipAnimation = false;
    std::vector<Alive> _aliveItems;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace fx
