#pragma once
// The five-streak map of the menu manager: one button per streak level
// (done, current, still to come), the coins with the store, the reward
// pop-up and the countdown. The map picture comes from the atlas
// "Strike5Back<first level / level count>.spriteatlas" of the common
// bundle, by the skin's WindowBackground name.
//
// Protocol: SetParams gives the map its event and prepares it; a new event
// object redraws the buttons and loads the picture (IsStrikeLoaded is set
// once it arrived or failed), the same object again only marks it ready.
// Buttons beyond the event's levels hide; an event without levels keeps
// the default picture with an error line. The map may be shown by its own
// show, outside a manager. The blocker covers the map while a level
// briefing is open. When the event is over, the countdown reads zero and
// no level button takes clicks.

#include "meta/events/IEvent.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/events/EventRewardRows.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meta {
class ChestManager;
class IBonusManager;
class IBoosterManager;
class ICoinManager;
class IEnergyManager;
}  // namespace meta
namespace online {
class IBundleProvider;
class INetworkTimeManager;
}  // namespace online
namespace platform::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class LevelStrike5Button;
struct WindowHideSignal;
struct WindowShowSignal;

class EventStrike5MapWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "EventStrike5MapWindow";
    struct WindowParams {
        std::shared_ptr<meta::IEvent> Strike5Event;
    };
    using RewardItemSettings = EventRewardItemSettings;

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, online::INetworkTimeManager* networkTimeManager,
                   meta::ChestManager* chestManager, meta::ICoinManager* coinManager,
                   meta::IEnergyManager* energyManager, meta::IBonusManager* bonusManager,
                   meta::IBoosterManager* boosterManager, online::IBundleProvider* bundleProvider);

    void Initialize() override;
    void Dispose() override;
    void Update() override;

    EventStrike5MapWindow& SetParams(const WindowParams& params);
    bool IsStrikeLoaded() const { return _isStrikeLoaded; }
    void IsStrikeLoaded(bool value) { _isStrikeLoaded = value; }
    static std::string AtlasName(const std::vector<int>& levels);

    bool IsEventFinished(const meta::IEvent& event) const;
    void SetRewards(const std::vector<meta::ChestSetItem>& items);
    std::string GetRewardIcon(core::ChestSetItemType type) const { return Icons().GetRewardIcon(type); }
    void ToggleRewardsContainer(bool visible);
    void OnRewardsOpenClick();
    void OnRewardsCloseClick();
    void OnCoinsClick();
    void OnWindowShow(const WindowShowSignal& signal);
    void OnWindowHide(const WindowHideSignal& signal);

    const std::vector<platform::engine::ObjectRef<LevelStrike5Button>>& LevelButtons() const { return _levelButtons; }
    const WindowParams* CurrentParams() const { return _currentParams ? &*_currentParams : nullptr; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;

private:
    EventRewardIcons Icons() const { return {_coinManager, _energyManager, _bonusManager, _boosterManager}; }
    void SetBackground(const std::string& sprite);
    void ShowCountdown(std::int64_t seconds);
    core::DateTime Now() const;

    platform::engine::ObjectRef<UIButton2022> _coinsButton;
    platform::engine::ObjectRef<platform::ui::Text> _coinsValue;
    platform::engine::ObjectRef<platform::engine::SceneObject> _rewardsContainer;
    platform::engine::ObjectRef<UIButton2022> _rewardsOpenButton;
    platform::engine::ObjectRef<UIButton2022> _rewardsCloseButton;
    platform::engine::ObjectRef<platform::ui::Text> _timerText;
    platform::engine::ObjectRef<platform::ui::Image> _backgroundImage;
    std::string _defaultBackgroundSptite;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _blockContent;
    std::vector<platform::engine::ObjectRef<LevelStrike5Button>> _levelButtons;
    std::vector<RewardItemSettings> _rewardItemSettings;

    MenuWindowManager* _menuWindowManager = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    meta::ChestManager* _chestManager = nullptr;
    meta::ICoinManager* _coinManager = nullptr;
    meta::IEnergyManager* _energyManager = nullptr;
    meta::IBonusManager* _bonusManager = nullptr;
    meta::IBoosterManager* _boosterManager = nullptr;
    online::IBundleProvider* _bundleProvider = nullptr;
    std::optional<WindowParams> _currentParams;
    bool _isTimerTicking = false;
    bool _isStrikeLoaded = false;
    std::int64_t _shownSeconds = -1;
    std::uint64_t _loadSerial = 0;

    platform::engine::CallbackToken _coinsClick;
    platform::engine::CallbackToken _openClick;
    platform::engine::CallbackToken _closeRewardsClick;
    std::vector<platform::signals::SubscriptionToken> _windowSignals;
};

}  // namespace ui
