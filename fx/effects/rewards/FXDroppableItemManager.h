#pragma once
// The project-wide reward icon flights. SpawnItem puts icons of the pool on
// the overlay canvas; MoveItem parks them at a point (they stay alive);
// CompleteItem flies them to a point or to a registered interface element
// and returns each to the pool when it lands. Positions are screen
// coordinates of the overlay canvas; a world position (screenSpace false) is
// projected through the canvas's camera.
//
// Protocol: a flight routine runs on the shared routine runner and starts
// the alive icons of its list one by one (0.02 s apart for fewer than 11,
// else in bursts of five, 0.001 s apart), waits until every entry has
// finished (an entry that is not alive when its turn comes counts as
// finished at once) and then runs onAllComplete. Each icon holds at most one
// flight: a new flight of the same icon ends the old one, which then counts
// as finished for its own routine without running its callbacks. A change of
// game state, and disposal, run ForceComplete: every routine stops (no
// onAllComplete), every flight is killed and every alive icon goes back to
// the pool, so no old flight ever moves an icon spawned again later.
// Flights are not held by the game's pause (windows open in a pause show
// them). Main thread only.

#include "fx/effects/rewards/FXDroppableItem.h"
#include "fx/effects/rewards/UIDisplayEffectSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/tween/Sequence.h"

#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace app {
class AsyncManager;
struct GameStateChangedSignal;
}  // namespace app
namespace platform::signals {
class SignalBus;
}
namespace ui {
class UIGlobalCanvas;
}

namespace fx {

class FXDroppableItemManager : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, app::AsyncManager*, FXDroppableItem::Pool&,
                                        ui::UIGlobalCanvas*>;
    using ItemAction = std::function<void(FXDroppableItem*)>;
    using Action = std::function<void()>;

    FXDroppableItemManager(platform::signals::SignalBus& signalBus, app::AsyncManager* asyncManager,
                           FXDroppableItem::Pool& itemPool, ui::UIGlobalCanvas* uiGlobalCanvas);
    ~FXDroppableItemManager() override;

    std::vector<FXDroppableItem*> SpawnItem(platform::engine::Vector3 spawnPosition, int count,
                                            const FXDroppableItem::Settings& droppableSettings, bool screenSpace);
    void MoveItem(const std::vector<FXDroppableItem*>& items, platform::engine::Vector3 endPosition,
                  ItemAction onBegin = {}, ItemAction onComplete = {}, Action onAllComplete = {}, float scale = 1.0f,
                  bool screenSpace = true);
    void CompleteItem(const std::vector<FXDroppableItem*>& items, platform::engine::Vector3 endPosition,
                      ItemAction onBegin = {}, ItemAction onComplete = {}, Action onAllComplete = {},
                      float scale = 1.0f, bool screenSpace = true);
    void CompleteItem(const std::vector<FXDroppableItem*>& items, UIDisplayElementType displayElementType,
                      ItemAction onBegin = {}, ItemAction onComplete = {}, Action onAllComplete = {},
                      float scale = 1.0f);
    void ForceComplete();
    // The rise, arc and spin flight, for a caller to run on the routine runner itself.
    platform::routines::Routine EventItemComplete(std::vector<FXDroppableItem*> items,
                                                  platform::engine::Vector3 endPosition, ItemAction onBegin = {},
                                                  ItemAction onComplete = {}, Action onAllComplete = {},
                                                  float scale = 1.0f, bool screenSpace = true);

    void Dispose() override;

    bool IsAlive(const FXDroppableItem* item) const;
    int AliveCount() const { return static_cast<int>(_aliveItems.size()); }

private:
    enum class Style { Move, Complete, Event };
    // What one routine counts; shared with the flights it starts.
    struct Progress {
        std::size_t finished = 0;
    };
    // An alive icon and the flight it is on (an empty sequence when none).
    struct Alive {
        platform::engine::ObjectRef<FXDroppableItem> item;
        FXDroppableItem* key = nullptr;
        platform::tween::Sequence sequence;
        std::uint64_t serial = 0;
        // Counts the flight as finished for the routine that started it.
        std::shared_ptr<Progress> progress;
    };

    // The default completion: the icons fly to the point and go back to the pool.
    platform::routines::Routine DefaultItemComplete(std::vector<FXDroppableItem*> items,
                                                    platform::engine::Vector3 endPosition, ItemAction onBegin,
                                                    ItemAction onComplete, Action onAllComplete, float scale,
                                                    bool screenSpace);
    platform::routines::Routine Fly(Style style, std::vector<FXDroppableItem*> items,
                                    platform::engine::Vector3 endPosition, ItemAction onBegin, ItemAction onComplete,
                                    Action onAllComplete, float scale, bool screenSpace);
    void Start(platform::routines::Routine routine);
    void StartFlight(Style style, FXDroppableItem* item, const platform::engine::Vector3& end, float scale,
                     const ItemAction& onBegin, ItemAction onComplete, std::shared_ptr<Progress> progress);
    Alive* FindAlive(const FXDroppableItem* item);
    // Kills the icon's flight; it counts as finished for its routine.
    void EndFlight(Alive& alive);
    void Return(FXDroppableItem* item);
    platform::engine::Vector3 ToScreen(const platform::engine::Vector3& position) const;
    void OnRegister(const UIDisplayEffectRegisterSignal& signal);
    void OnUnregister(const UIDisplayEffectUnregisterSignal& signal);

    platform::signals::SignalBus& _signalBus;
    app::AsyncManager* _asyncManager;
    FXDroppableItem::Pool& _itemPool;
    ui::UIGlobalCanvas* _uiGlobalCanvas;
    std::map<UIDisplayElementType, std::shared_ptr<UIDisplayEffectParams>> _uiDisplayEffectProviders;
    std::vector<platform::routines::RoutineHandle> _routines;
    // In spawn order, so that clearing them is the same every run.
    std::vector<Alive> _aliveItems;
    std::vector<platform::signals::SubscriptionToken> _tokens;
    std::uint64_t _flightSerial = 0;
};

}  // namespace fx
