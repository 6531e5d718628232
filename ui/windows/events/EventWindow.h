#pragma once
// The common base of the live-event windows of the menu manager: the
// event's title and description from its skin, a countdown to its end on
// the player's clock, a pop-up with the event's reward in rows, the close
// button while the event runs and continue once it is over.
//
// Protocol: shown with args[0] a WindowParams (or a record derived from it)
// holding the event; another record fails the show. A window left open
// while its event ends switches to continue on the next frame. Continue on
// a finished event hides this window and opens the event chest window with
// the full reward (progress approximately 1) or the consolation; that chest
// window closes the event when its reward is claimed, so a reward can be
// neither lost nor paid twice. Continue takes clicks again when the window
// has hidden, which also fires EventWindowClosedSignal.

#include "meta/events/IEvent.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/events/EventRewardRows.h"

#include <cstdint>
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace meta {
class ChestManager;
class IBonusManager;
class IBoosterManager;
class ICoinManager;
class IEnergyManager;
class IEventManager;
}  // namespace meta
namespace online {
class INetworkManager;
class INetworkTimeManager;
}  // namespace online
namespace platform::ui {
class Text;
}

namespace ui {

class EventWindow : public BaseWindow {
public:
    struct WindowParams {
        virtual ~WindowParams() = default;
        std::shared_ptr<meta::IEvent> CurrentEvent;
    };
    using RewardItemSettings = EventRewardItemSettings;

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, meta::IEventManager* eventManager,
                   meta::ChestManager* chestManager, meta::ICoinManager* coinManager,
                   meta::IEnergyManager* energyManager, meta::IBonusManager* bonusManager,
                   meta::IBoosterManager* boosterManager, online::INetworkManager* networkManager,
                   online::INetworkTimeManager* networkTimeManager);

    void Initialize() override;
    void Dispose() override;
    void Update() override;

    bool IsEventFinished(const meta::IEvent& event) const;
    virtual void SetButtonsState(bool isFinished);
    void SetRewards(const std::vector<meta::ChestSetItem>& items);
    std::string GetRewardIcon(core::ChestSetItemType type) const { return Icons().GetRewardIcon(type); }
    void ToggleRewardsContainer(bool visible);
    void OnRewardsOpenClick();
    void OnRewardsCloseClick();
    virtual void OnContinueClick();

    static bool IsRewardItemSettingsValid(const std::vector<RewardItemSettings>& settings) {
        return ui::IsRewardItemSettingsValid(settings);
    }
    const std::shared_ptr<WindowParams>& CurrentParams() const { return _currentParams; }
    const std::string& TimerText() const;
    UIButton2022* ContinueButton() const { return _continueButton.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Localize() override;
    void OnShowBegin(const std::vector<std::any>& args) override;
    void OnHideComplete() override;
    // The finished event's chest: the reward or the consolation, then this window hides.
    void OpenEventChest(const meta::IEvent& event);
    core::DateTime Now() const;
    EventRewardIcons Icons() const { return {_coinManager, _energyManager, _bonusManager, _boosterManager}; }
    void HideThroughMenu();

    MenuWindowManager* _menuWindowManager = nullptr;
    meta::IEventManager* _eventManager = nullptr;
    meta::ChestManager* _chestManager = nullptr;
    meta::ICoinManager* _coinManager = nullptr;
    meta::IEnergyManager* _energyManager = nullptr;
    meta::IBonusManager* _bonusManager = nullptr;
    meta::IBoosterManager* _boosterManager = nullptr;
    online::INetworkManager* _networkManager = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;

    platform::engine::ObjectRef<platform::ui::Text> _headerText;
    platform::engine::ObjectRef<platform::ui::Text> _descriptionText;
    platform::engine::ObjectRef<platform::engine::SceneObject> _rewardsContainer;
    platform::engine::ObjectRef<platform::ui::Text> _timerText;
    platform::engine::ObjectRef<UIButton2022> _rewardsOpenButton;
    platform::engine::ObjectRef<UIButton2022> _rewardsCloseButton;
    platform::engine::ObjectRef<UIButton2022> _continueButton;
    std::vector<RewardItemSettings> _rewardItemSettings;

    std::shared_ptr<WindowParams> _currentParams;
    bool _isTimerTicking = false;

private:
    void ShowCountdown(std::int64_t seconds);

    std::int64_t _shownSeconds = -1;
    platform::engine::CallbackToken _openClick;
    platform::engine::CallbackToken _closeRewardsClick;
    platform::engine::CallbackToken _continueClick;
};

// The event of an event window's first argument: a WindowParams (or a
// record derived from it) given by value or shared; throws std::bad_any_cast.
std::shared_ptr<EventWindow::WindowParams> EventWindowParamsOf(const std::vector<std::any>& args);

// The show argument of a TWindow about `event`.
template <class TWindow>
std::any EventWindowArgument(std::shared_ptr<meta::IEvent> event) {
    typename TWindow::WindowParams params;
    params.CurrentEvent = std::move(event);
    return std::any(std::move(params));
}

}  // namespace ui
