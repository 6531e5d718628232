#pragma once
// The home screen's ad chest button: offered above the ad chest's minimum
// level on main-line levels, on a trusted server clock with the network,
// the ad system and its placement ready, once the interval since the last
// ad chest has passed. Refreshed when made and after an ad chest was opened
// only. A tap shows the ad; a watched one opens the ad chest.

#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/HomeScreenButton.h"

namespace meta {
class AdSystem;
class ChestManager;
}  // namespace meta
namespace online {
class INetworkManager;
class INetworkTimeManager;
}  // namespace online

namespace ui {

class HSChestAdButton : public HomeScreenButton {
public:
    static constexpr std::string_view ClassName = "HSChestAdButton";

    using InjectBase = HomeScreenButton;
    void Construct(meta::ChestManager* chestManager, meta::AdSystem* adSystem, online::INetworkManager* networkManager,
                   online::INetworkTimeManager* networkTimeManager);

    int CountNotifications() const override;
    void UpdateState();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnButtonClick() override;

private:
    bool IsAdReady() const;

    meta::ChestManager* _chestManager = nullptr;
    meta::AdSystem* _adSystem = nullptr;
    online::INetworkManager* _networkManager = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    platform::signals::SubscriptionToken _chestOpen;
};

}  // namespace ui
