#pragma once
// The menu's sale chest: the running timed sale's chest with the time left;
// a press plays its opening under the spotlight and opens the sale's window;
// a sale not shown yet opens its window once by itself (TryOpenWindow: at
// the first arrival in the menu after launch only a sale placed at Launch).
//
// Protocol: placed in the menu and bound as IInitializable; Initialize and
// every SaleManagerUpdatedSignal or PremiumMarketIAPPurchaseSignal update it
// and try the first showing. Every 30 s of real time the countdown is
// refreshed, and the widget hides once the sale has ended. A first showing
// marks the sale shown (IsFirstShow, LastShowTime) before the sales are
// saved, so a quit right after it does not show it again. Hidden or
// destroyed, an opening still playing is cut short with the spotlight
// hidden.

#include "core/time/DateTime.h"
#include "core/time/Timer.h"
#include "meta/store/sales/SaleManager.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/chests/ChestOpening.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace app {
class IGameStateSource;
}
namespace core {
class ILocalizationSystem;
}
namespace meta {
class IPurchaseManager;
class ISaleManager;
struct SaleV2;
}  // namespace meta
namespace online {
class INetworkManager;
class INetworkTimeManager;
}  // namespace online
namespace platform::anim {
class SkeletonGraphic;
class TrackEntry;
}  // namespace platform::anim
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Text;
}
namespace save {
class ISaveManager;
}

namespace ui {

class CircleFadeUpperground;
class MenuWindowManager;
class UIButton2022;

class UISaleChest : public platform::engine::Behaviour, public platform::di::IInitializable {
public:
    static constexpr std::string_view ClassName = "UISaleChest";
    UISaleChest() = default;
    UISaleChest(const UISaleChest&) = delete;
    UISaleChest& operator=(const UISaleChest&) = delete;
    static constexpr float kCountdownSeconds = 30.0f;

    void Construct(platform::signals::SignalBus& signalBus, meta::ISaleManager* saleManager,
                   save::ISaveManager* saveManager, core::ILocalizationSystem* localizationSystem,
                   MenuWindowManager* menuWindowManager, online::INetworkTimeManager* networkTimeManager,
                   app::IGameStateSource* gameManager, CircleFadeUpperground* circleFade,
                   online::INetworkManager* networkManager, analytics::IGameAnalyticsGroup* gameAnalyticsGroup,
                   meta::IPurchaseManager* inAppManager);

    void Initialize() override;
    void UpdateState(bool forceDisable);
    bool TryOpenWindow();
    void ShowSaleWindow();
    platform::anim::TrackEntry* SetSaleIcon();
    void UpdateCountdown();
    core::DateTime GetDateTime() const;
    void AnalyticsOnChestClick();
    void OnOpenClick();

    const std::shared_ptr<meta::SaleV2>& CurrentSale() const { return _currentSale; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSaleManagerUpdated();
    // The sale manager's active product: the one the active sale offers.
    std::shared_ptr<meta::SaleManager::Sale> ActiveProduct() const;
    void AfterOpening();

    platform::engine::ObjectRef<UIButton2022> OpenButton;
    platform::engine::ObjectRef<platform::ui::Text> Text;
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> _skeletonAnimation;
    std::string _openAnimation = "open";
    std::string _noAdsOpenAnimation = "open_noads";

    std::shared_ptr<meta::SaleV2> _currentSale;
    core::DateTime _finishTime{};
    core::Timer _timer{kCountdownSeconds, -1};

    platform::signals::SignalBus* _signalBus = nullptr;
    meta::ISaleManager* _saleManager = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    MenuWindowManager* _menuWindowManager = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    app::IGameStateSource* _gameManager = nullptr;
    CircleFadeUpperground* _circleFade = nullptr;
    online::INetworkManager* _networkManager = nullptr;
    analytics::IGameAnalyticsGroup* _gameAnalyticsGroup = nullptr;
    meta::IPurchaseManager* _inAppManager = nullptr;
    ChestOpening _opening;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
    platform::engine::CallbackToken _openClick;
};

}  // namespace ui
