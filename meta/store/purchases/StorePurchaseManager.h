#pragma once
// The purchase wrapper: registers the store's products with the purchase
// service as consumables with their per-store ids (and the twelve sale
// products under "lv_" + name), starts it, answers price queries from its
// product data, keeps the open purchase requests and matches completed and
// failed purchases to them by product id; a completed purchase with no open
// request becomes DefereedProductAdded. Every failure ends in OnException.
//
// Protocol: main thread only; the service's callbacks arrive there. A
// completed purchase is left pending with the service: the store consumes
// it with ConfirmPendingPurchase once it has granted it and saved, so a
// grant that fails (or a game that dies first) gets the purchase back at
// the next start, as a deferred one.

#include "core/runtime/GameVersion.h"
#include "meta/store/purchases/BuyRequest.h"
#include "meta/store/purchases/IPurchaseManager.h"
#include "platform/di/Inject.h"
#include "platform/purchases/IStoreListener.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace core {
class LogSystem;
}
namespace online {
class INetworkManager;
}
namespace platform::purchases {
class IPurchasingService;
class IStoreController;
class IExtensionProvider;
}  // namespace platform::purchases
namespace platform::signals {
class SignalBus;
}

namespace meta {

class StorePurchaseManager final : public IPurchaseManager, public platform::purchases::IStoreListener {
public:
    // The twelve sale products, registered under their names with the store id "lv_" + name.
    static constexpr std::string_view kSaleProducts[] = {"sale_1",  "sale_2",  "sale_3",  "sale_5",
                                                         "sale_7",  "sale_10", "sale_15", "sale_20",
                                                         "sale_25", "sale_40", "sale_50", "sale_100"};
    static constexpr std::string_view kSaleStorePrefix = "lv_";

    StorePurchaseManager(analytics::IGameAnalyticsGroup& gameAnalyticsGroup, platform::signals::SignalBus& signalBus,
                         online::INetworkManager& networkManager, core::GameVersion gameVersion,
                         platform::purchases::IPurchasingService& purchasing, core::LogSystem* logSystem = nullptr);
    ~StorePurchaseManager() override;
    StorePurchaseManager(const StorePurchaseManager&) = delete;
    StorePurchaseManager& operator=(const StorePurchaseManager&) = delete;

    // ---- IPurchaseManager ----
    void InitializeStore(const std::vector<std::shared_ptr<PremiumProduct>>& products,
                         const CustomStorePrefixes& prefixes) override;
    bool IsInitialized() const override { return _storeController != nullptr && _storeExtensionProvider != nullptr; }
    bool IsInitializationFailed() const override { return _isInitializationFailed; }
    bool IsDuplicated(const std::string& productId) const override;
    void OnException(std::exception_ptr error) override;
    std::string GetPriceCurrency(const std::string& productId) override;
    std::string GetPriceString(const std::string& productId) override;
    core::Decimal GetPrice(const std::string& productId) override;
    core::Decimal GetReferencePrice(const std::string& productId) override { return GetPrice(productId); }
    void BuyProductID(const std::string& productId, SuccessCallback success, FailureCallback failure) override;
    void RestorePurchases(std::function<void()> complete, std::function<void()> fail) override;
    // Consumes the delivered purchase of the transaction; `done` hears
    // whether the store took it.
    void ConfirmPendingPurchase(const BuyResultArgs& purchase, std::function<void(bool consumed)> done = {});

    // ---- the service's listener ----
    void OnInitializeFailed(platform::purchases::InitializationFailureReason reason) override;
    void OnInitializeFailed(platform::purchases::InitializationFailureReason reason, const std::string& message) override;
    platform::purchases::PurchaseProcessingResult ProcessPurchase(
        const platform::purchases::PurchaseEventArgs& purchase) override;
    void OnPurchaseFailed(const platform::purchases::Product& product,
                          platform::purchases::PurchaseFailureReason reason) override;
    void OnInitialized(platform::purchases::IStoreController& controller,
                       platform::purchases::IExtensionProvider& extensions) override;

    static BuyResultArgs ConvertPurchaseToBuyResult(const platform::purchases::Product& product);
    static BuyRequestFailureReason GetFailureReason(platform::purchases::PurchaseFailureReason reason);
    // The id a product has in the Android store: "lv_" + name for the twelve sale products.
    static std::string GetStoreProductId(const std::string& productId);
    static bool IsSaleProduct(std::string_view productId);

    const std::vector<BuyRequest>& CurrentRequests() const { return _currentRequests; }

private:
    void BuyRequestFailure(const std::string& productId, BuyRequestFailureReason reason, const FailureCallback& failure);
    const platform::purchases::Product* FindProduct(const std::string& productId) const;

    // Set on a successful start.
    platform::purchases::IStoreController* _storeController = nullptr;
    platform::purchases::IExtensionProvider* _storeExtensionProvider = nullptr;
    platform::purchases::InitializationFailureReason _initializationFailureReason{};
    analytics::IGameAnalyticsGroup& _gameAnalyticsGroup;
    online::INetworkManager& _networkManager;
    platform::signals::SignalBus& _signalBus;
    core::GameVersion _gameVersion;
    bool _isInitializationFailed = false;
    bool _isFakeStore = false;
    std::vector<BuyRequest> _currentRequests;
    platform::purchases::IPurchasingService& _purchasing;
    core::LogSystem* _log;
    // Delivered purchases not consumed yet, by transaction.
    std::map<std::string, platform::purchases::Product> _awaitingConsumption;
};

}  // namespace meta
