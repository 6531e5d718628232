#pragma once
// One resource icon per cost type over an accumulator: all shown at the
// first state change, then an icon is hidden once its type needs nothing
// more, counting deliveries on their way (GetCostResources). An additional
// update (queue-accumulating controllers) shows again every icon whose type
// is still needed.
//
// Protocol: Construct finds the accumulating state (without one: logged,
// nothing subscribed), subscribes the per-object state change and
// additional update and the game-state change, and asks the icon locator
// for each set's sprite (put on both renderers when it arrives); OnDestroy
// unsubscribes. Sets with a missing renderer are logged and skipped.

#include "app/flow/GameSignals.h"
#include "level/interactables/states/handlers/AccumulatorHandlerBase.h"
#include "level/interactables/states/handlers/AccumulatorIconSet.h"

#include <memory>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace ui {
class IUIIconLocator;
}

namespace level {

class StateController;

class AccumulatorIconHandler : public AccumulatorHandlerBase {
public:
    // Designer.
    std::vector<AccumulatorIconSet> _accumulatorIconSets;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(StateController& stateController, platform::signals::SignalBus& signalBus,
                   ui::IUIIconLocator* iconLocator);

protected:
    void OnDestroy() override;

private:
    void OnStateChanged();
    void OnAdditionalUpdate();
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    static bool IsComplete(const AccumulatorIconSet& set);

    ui::IUIIconLocator* _iconLocator = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    StateController* _stateController = nullptr;
    bool _isInit = false;
    bool _subscribed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace level
