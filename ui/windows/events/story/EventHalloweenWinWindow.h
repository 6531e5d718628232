#pragma once
// The story's outcome: the first continue on a running story closes the
// event and pays the story's reward (by progress: the whole reward or the
// consolation of its threshold) plus the extra reward for a right
// accusation; the next continue hides the window. An event no longer
// running pays nothing here. Lives come as packs of one game each: what
// fills the bar is restored, the rest goes to the life storage one pack a
// grant.

#include "meta/rewards/chests/ChestSetItem.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "ui/windows/events/story/EventHalloweenWindow.h"

#include <string_view>
#include <vector>

namespace meta {
class IBonusManager;
class IBoosterManager;
class ICoinManager;
class IEnergyManager;
class IEventManager;
}  // namespace meta
namespace online {
class LeaderboardManager;
}
namespace platform::ui {
class CanvasGroup;
}

namespace ui {

class EventHalloweenWinWindow : public EventHalloweenWindow {
public:
    static constexpr std::string_view ClassName = "EventHalloweenWinWindow";

    using InjectBase = EventHalloweenWindow;
    void Construct(online::LeaderboardManager* leaderboardManager, meta::IBoosterManager* boosterManager,
                   meta::IEnergyManager* energyManager, meta::IBonusManager* bonusManager,
                   meta::ICoinManager* coinManager, meta::IEventManager* eventManager) {
        SubSubConstruct(leaderboardManager, boosterManager, energyManager, bonusManager, coinManager, eventManager);
    }
    void SubSubConstruct(online::LeaderboardManager* leaderboardManager, meta::IBoosterManager* boosterManager,
                         meta::IEnergyManager* energyManager, meta::IBonusManager* bonusManager,
                         meta::ICoinManager* coinManager, meta::IEventManager* eventManager);

    void Show(std::vector<std::any> args) override;
    void Hide() override { BaseWindow::Hide(); }
    void OnClickContinue() override;
    // The story's items by its progress and the accusation.
    std::vector<meta::ChestSetItem> RewardItems() const;
    void SpawnItems();
    virtual std::vector<platform::engine::Vector3> GetSlots(int count, platform::engine::SceneObject* slotsGroup);
    void ApplyChest(const std::vector<meta::ChestSetItem>& items);
    void DropEnergy(int count);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::ObjectRef<platform::engine::SceneObject> _slotsSmall;
    platform::engine::ObjectRef<platform::engine::SceneObject> _slotsBig;
    platform::engine::ObjectRef<platform::ui::Text> _briefingText;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _itemsBackground;
    EventHalloweenWindowParam _currentEventParam;
    online::LeaderboardManager* _leaderboardManager = nullptr;
    meta::IBoosterManager* _boosterManager = nullptr;
    meta::IEnergyManager* _energyManager = nullptr;
    meta::IBonusManager* _bonusManager = nullptr;
    meta::ICoinManager* _coinManager = nullptr;
    meta::IEventManager* _eventManager = nullptr;
};

}  // namespace ui
