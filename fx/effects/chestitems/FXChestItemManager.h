#pragma once
// The rewards of an opened chest popping out into the chest window's slots.
// SpawnItem (re)starts the spawn routine on the project-wide runner: after
// 0.5 s one item every 0.5 s (and a frame) flies from the chest to its slot
// (one item: slot 1; two: slots 0 and 2; as many items as slots: slot i;
// else the next slot in turn), lands after 0.5 s, reports it and wiggles
// for ever; 0.5 s after the last start the all-done callback runs. Items
// stay until Reset, which stops the routine (no more items, no all-done)
// and returns every item. A slot list too short for the items sends the
// rest to its last slot (to the chest itself when there is none). Main
// thread only.

#include "fx/effects/chestitems/ChestItemCountTypes.h"
#include "fx/effects/chestitems/FXChestItem.h"
#include "meta/rewards/chests/ChestSetItem.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/tween/Sequence.h"

#include <functional>
#include <utility>
#include <vector>

namespace app {
class AsyncManager;
class GameAccessManager;
}  // namespace app
namespace platform::signals {
class SignalBus;
}

namespace fx {

class FXChestItemManager : public ChestItemCountTypes {
public:
    using Inject = platform::di::Inject<app::AsyncManager&, FXChestItem::Pool&, platform::signals::SignalBus&,
                                        app::GameAccessManager*>;
    FXChestItemManager(app::AsyncManager& asyncManager, FXChestItem::Pool& fxChestItemPool,
                       platform::signals::SignalBus& signalBus, app::GameAccessManager* gameAccessManager);
    ~FXChestItemManager();
    FXChestItemManager(const FXChestItemManager&) = delete;
    FXChestItemManager& operator=(const FXChestItemManager&) = delete;

    void SpawnItem(platform::engine::Vector3 position, std::vector<meta::ChestSetItem> chestItems,
                   std::vector<platform::engine::Vector3> slotPositions,
                   std::function<void()> allItemsCompleteCallback = {}, float scale = 1.0f,
                   std::function<void(const meta::ChestSetItem&)> oneItemCompleteCallback = {});
    void Reset();
    std::vector<FXChestItem*> GetCurrentItems() const;

    // The count type an item of `item`'s kind is written with under the current access mode.
    eChestItemCountType CountTypeOf(const meta::ChestSetItem& item) const;

private:
    platform::routines::Routine Spawn(platform::engine::Vector3 position, std::vector<meta::ChestSetItem> chestItems,
                                      std::vector<platform::engine::Vector3> slotPositions,
                                      std::function<void()> allItemsCompleteCallback, float scale,
                                      std::function<void(const meta::ChestSetItem&)> oneItemCompleteCallback);
    void Animate(platform::engine::Vector3 position, platform::engine::Vector3 slot, const meta::ChestSetItem& item,
                 float scale, const std::function<void(const meta::ChestSetItem&)>& oneItemCompleteCallback);

    app::AsyncManager& _asyncManager;
    FXChestItem::Pool& _fxChestItemPool;
    platform::signals::SignalBus& _signalBus;
    app::GameAccessManager* _gameAccessManager;
    std::vector<std::pair<platform::engine::ObjectRef<FXChestItem>, platform::tween::Sequence>> _fxChestItems;
    platform::routines::RoutineHandle _spawnRoutine;
};

}  // namespace fx
