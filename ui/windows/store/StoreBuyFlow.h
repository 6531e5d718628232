#pragma once
// The buy flow shared by the store's product views and the sale windows.
//
// Run: the pressed button goes non-interactable; without the network (also
// while a connectivity check runs) the error dialog says
// "ui.common.error.network", with the network but without what the row
// requires it names the row's description, and the error follow-up runs.
// Otherwise the click is reported, the purchase starts, and its end opens
// the purchase result window (Success, or the state of the failure reason)
// before the success or failure follow-up. A button that is not
// interactable is not pressed: one press starts one purchase. Follow-ups
// run only while `owner` lives (a view may go back to its pool or die while
// its purchase runs).

#include "meta/store/IPremiumMarketShop.h"
#include "platform/engine/objects/ObjectRef.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace core {
class LogSystem;
}
namespace online {
class INetworkManager;
}

namespace ui {

class UIButton2022;
class WindowManager;

class StoreBuyFlow {
public:
    struct Row {
        std::string_view MissingDescription;
        std::string_view Placement;
        // The failure follow-up starts with the reason's log line.
        bool LogFailure = true;
    };
    static constexpr Row kItemRow{"ui.common.error.network", "shop", true};
    static constexpr Row kPackRow{"ui.common.error.unknown", "shop", true};
    static constexpr Row kSaleItemRow{"ui.common.error.unknown", "shop", true};
    static constexpr Row kSaleWindowRow{"ui.common.error.unknown", "window", false};
    static constexpr Row kSaleCustomWindowRow{"ui.common.error.unknown", "window", true};

    struct Services {
        WindowManager* Windows = nullptr;
        online::INetworkManager* Network = nullptr;
        analytics::IGameAnalyticsGroup* Analytics = nullptr;
        core::LogSystem* Log = nullptr;
    };
    using Purchase = std::function<void(platform::engine::Vector3 position, meta::IPremiumMarketShop::Success,
                                        meta::IPremiumMarketShop::Failure)>;
    struct Press {
        platform::engine::ObjectRef<UIButton2022> Button;
        // The product, or the sale and sale product, the row requires.
        bool HasRequired = false;
        std::string ProductId;
        std::string SaleName;
        Purchase Start;
        std::function<void()> OnSuccess;
        std::function<void()> OnFailure;
        std::function<void()> OnError;
        std::weak_ptr<void> Owner;
    };

    // False when the button was not interactable (nothing happened).
    static bool Run(const Services& services, const Row& row, Press press);

    // The error dialog: header "ui.common.error", one green "ui.common.ok".
    static void ShowError(WindowManager& windows, const std::string& description);
    // The store views' follow-ups: the store windows hide on success and on
    // an error, and the press's button is pressable again after each.
    static void SetStoreFollowUps(Press& press, WindowManager* windows);
    // Hides the store window and the full-screen store when they show.
    static void HideStoreWindows(WindowManager& windows);
};

}  // namespace ui
